#include "presentation/fighters/Character.h"

#include "core/helpers/ActionHelpers.h"
#include "data/tables/SkarnSettings.h"
#include "presentation/fighters/CharacterContainer.h"
#include "presentation/fighters/FighterTemplate.h"
#include "presentation/fighters/Placement.h"
#include "presentation/skills/CustomSuperSkill.h"

namespace Skarn {

Character::Character(CharacterModel& characterModel, Skarn::CustomSuperSkill* customSuperSkill)
    : m_characterModel(&characterModel)
    , m_customSuperSkill(customSuperSkill)
{
}

void Character::SetCharId(std::string charId)
{
    m_charId = std::move(charId);
    if (m_characterModel)
        m_characterModel->SetCharId(m_charId);
}

void Character::SetOwner(CharacterContainer* newOwner)
{
    if (newOwner) {
        m_owner = newOwner;
        // The Engine's root is above everything, and has no parent itself.
        m_arCharRoot = &newOwner->Object();
        while (m_arCharRoot->Parent()->Parent())
            m_arCharRoot = m_arCharRoot->Parent();
    }
    if (m_characterModel) {
        m_characterModel->SetOwner(newOwner);
        m_characterModel->SetCharacterOwner(this);
    }
}

void Character::DoAttack(const std::string& attackType)
{
    if (m_characterModel)
        m_characterModel->StartAttack(attackType);
    onStartAttack.Raise();
}

void Character::DoSuperSkill()
{
    if (!m_characterModel)
        return;
    m_characterModel->StartSuperSkill(ESuperSkillGroup::Short);
    onStartSuperSkill.Raise(ESuperSkillGroup::Short);
}

void Character::DoActivateSuperSkill()
{
    ActivateCustomSuperSkill();
    if (!m_characterModel || !m_characterModel->IsHasLongSuperSkill())
        return;
    m_characterModel->StartSuperSkill(ESuperSkillGroup::Long);
    onStartSuperSkill.Raise(ESuperSkillGroup::Long);
}

bool Character::CanRunScript() const
{
    return m_customSuperSkill && m_customSuperSkill->IsLongSuperSkill() && m_characterModel;
}

void Character::ActivateCustomSuperSkill()
{
    if (CanRunScript())
        m_customSuperSkill->DoSuperSkill();
}

void Character::RemoveCustomSuperSkillEffects()
{
    if (CanRunScript())
        m_customSuperSkill->RemoveSuperSkill();
}

void Character::GotDamage()
{
    if (m_characterModel)
        m_characterModel->StartGotDamage();
    ActionHelpers::SafeInvoke(onGotDamage);
}

Async<Weak<CharacterModel>> Character::CreateModel(const std::string& charId)
{
    const Async<Weak<CharacterModel>> created;
    const std::string key = SkarnSettings::Instance()->CharactersSettings().GetCharacterModel(charId);
    FighterTemplate::Load(key, *this).Then(this, [this, created](const Async<FighterTemplate>& load) {
        if (load.Succeeded())
            created.Resolve(&load.Result().InstantiateModel(Object()));
        else
            created.Fail(load.Error());
    });
    return created;
}

Async<Weak<CharacterModel>> Character::CreateSetModel(const std::string& charId)
{
    const auto created = CreateModel(charId);
    created.Then(this, [this, charId](const Async<Weak<CharacterModel>>& model) {
        if (!model.Succeeded())
            return;
        DestroyModel();
        m_characterModel = model.Result();
        m_characterModel->SetCharId(charId);
        m_characterModel->SetOwner(m_owner);
        m_characterModel->SetCharacterOwner(this);
    });
    return created;
}

void Character::DestroyModel()
{
    if (m_characterModel)
        m_characterModel->Object().Destroy();
}

void Character::Update()
{
    GameObject* objForLook = GetTransformForFollow();
    const GameObject* enemy = m_followChar ? m_followChar->GetTransformForFollow() : nullptr;
    if (!objForLook || !enemy)
        return;

    const CharacterContainer* enemySlot = m_followChar->Owner();
    const bool isEnemyStanding = enemySlot && enemySlot->CurrentState() != CharacterContainer::ECharState::Dead;
    if (m_owner && m_owner->IsBot() && isEnemyStanding && m_arCharRoot)
        Placement::StandBeside(*m_arCharRoot, enemySlot->Object(), enemy->Position());
    Placement::Face(*objForLook, enemy->Position());
}

} // namespace Skarn
