// The slot's legendary transformations and long super skills.
#include "presentation/fighters/CharacterContainer.h"

#include "data/tables/SkarnSettings.h"
#include "engine/Log.h"
#include "presentation/fighters/FighterTemplate.h"
#include "ui/UIManager.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {

namespace {

const CharactersSettings& Characters()
{
    return SkarnSettings::Instance()->CharactersSettings();
}

} // namespace

bool CharacterContainer::DoLegendary(std::function<void()> onEndLegendTransform)
{
    // A change to legendary that is already running is joined: the callback waits with the others
    // and nothing restarts.
    const bool isUnderWay = m_transformation.IsRunning() && m_isTransformingToLegendary;
    if (!isUnderWay && !CanTransform(true)) {
        Log::Info("[ARChar::DoLegendary] Can't transform, already legendary or character is not legendary");
        return false;
    }
    if (!isUnderWay)
        StartTransformation(true);
    // Must follow StartTransformation, which empties the list.
    if (onEndLegendTransform)
        m_onEndLegendTransform.push_back(std::move(onEndLegendTransform));
    return true;
}

void CharacterContainer::DoTransformToSimple()
{
    if (CanTransform(false))
        StartTransformation(false);
}

bool CharacterContainer::CanTransform(bool toLegendary) const
{
    if (!Characters().IsCharacterLegendary(m_charId))
        return false;
    // During a change its direction counts, not the model on show, which is still the old form. On
    // the way to legendary, another request for legendary is refused, while one for simple
    // replaces the change.
    if (m_transformation.IsRunning())
        return m_isTransformingToLegendary != toLegendary;
    return !Model() || Model()->IsLegendary() != toLegendary;
}

void CharacterContainer::StartTransformation(bool toLegendary)
{
    // Replaces a running change. Callbacks that waited for the old one are dropped without being
    // called.
    m_transformation.Stop();
    m_onEndLegendTransform.clear();
    m_isTransformingToLegendary = toLegendary;
    m_transformation = StartRoutine(Transform(toLegendary));
}

// The old form stays until the new one has loaded, so the slot is never empty and a failed load loses no fighter.
Routine CharacterContainer::Transform(bool toLegendary)
{
    // The load starts before the delay, so the two overlap: with a delay of 2 s and a load of 3 s,
    // the form changes after 3 s, not 5.
    const auto load = FighterTemplate::Load(
        toLegendary ? Characters().GetCharacterLegendary(m_charId) : Characters().GetCharacter(m_charId), *this);
    const LegendaryTransformVfxData* effect = GetLegendaryTransformVfx();
    if (effect)
        effect->vfx->Play();
    co_await WaitSeconds(effect ? effect->delayChangeToLegendaryModel : 0);
    co_await load;

    // Emptied before the callbacks, so that they see no running change and can start another.
    m_transformation = {};
    if (load.Succeeded())
        ChangeForm(load.Result(), toLegendary);
    // Runs after a failed load too, so a waiting skill still starts, on the old form. The list is
    // taken out first because a callback may queue a new one.
    for (const auto& onEnd : std::exchange(m_onEndLegendTransform, {}))
        onEnd();
}

void CharacterContainer::ChangeForm(const FighterTemplate& form, bool toLegendary)
{
    Skarn::Character& character = form.InstantiateCharacter(m_modelRoot);
    // Must be read before DestroyModel removes the old form.
    if (toLegendary && m_character)
        character.SetLongActiveSkills(m_character->LongActiveSkills());
    DestroyModel();
    character.SetCharId(m_charId);
    Adopt(character);
    character.SetFollowObject(m_followChar);
    // The fighter it follows may have a slot whose follow target is the old form, so that slot is
    // pointed at the new one.
    if (m_followChar && m_followChar->Owner())
        m_followChar->Owner()->SetFollowObject(&character);

    // A dead fighter skips the spawn: its model is shown at once, with the death animation at its
    // end (normalized time 1).
    if (m_currentState == ECharState::Dead) {
        Model()->ForceSpawn();
        Model()->PlayDeathAnimAtTime(1);
    } else if (toLegendary) {
        DoSpawnEffects();
    } else {
        Model()->StartSimpleSpawnAfterLegend();
    }

    const UIManager* ui = UIManager::Instance();
    if (toLegendary && ui && ui->GamePlayHUD())
        ui->GamePlayHUD()->UpdateCharacter(m_playerTeam);
}

const CharacterContainer::LegendaryTransformVfxData* CharacterContainer::GetLegendaryTransformVfx()
{
    // One effect is kept per slot and reused while the id stays the same. Another id destroys it
    // first. Without a table row or a template the result is null, and the change waits for the
    // load alone.
    LegendaryTransformVfxData& cached = m_instantiatedLegendTransformVfx;
    if (cached.vfx && cached.charId == m_charId)
        return &cached;
    if (cached.vfx)
        cached.vfx->Object().Destroy();

    const LegendaryTransformVfxInfo* row = Characters().GetLegendaryTransformVfxData(m_charId);
    if (!row || row->vfx.empty())
        return nullptr;
    cached = {
        m_charId, &ParticleSystem::Create(row->vfx, m_legendaryTransformVfxRoot), row->delayChangeToLegendaryModel};
    return &cached;
}

void CharacterContainer::DoActivateSuperSkill(std::vector<EEffectType> activeSkills)
{
    // Set on the present form first; ChangeForm copies the list to the legendary one.
    if (m_character)
        m_character->SetLongActiveSkills(std::move(activeSkills));
    // Either the callback or the direct call activates the skills, not both. The callback looks up
    // m_character when it runs, so it reaches the new form.
    if (!DoLegendary([this] { ActivateSuperSkills(); }))
        ActivateSuperSkills();
}

void CharacterContainer::ActivateSuperSkills()
{
    if (m_character)
        m_character->DoActivateSuperSkill();
}

void CharacterContainer::DoActivateSuperSkillSelf()
{
    if (!DoLegendary([this] { StartSuperSkillsSelf(); }))
        StartSuperSkillsSelf();
}

void CharacterContainer::StartSuperSkillsSelf()
{
    if (m_character)
        m_character->ActivateCustomSuperSkill();
    if (Model() && Model()->IsHasLongSuperSkill())
        Model()->StartLongSuperSkill(false);
}

void CharacterContainer::DoActivateSuperSkillOnEnemy()
{
    if (Model() && Model()->IsHasLongSuperSkill())
        Model()->StartLongSuperSkill(true);
}

void CharacterContainer::RemoveSuperSkillEffects(bool withLegendaryTransform)
{
    // An empty slot has nothing to turn back, and must stay empty.
    if (!m_character)
        return;
    // Also cancels a running change to legendary, together with any skill activation queued on it.
    if (withLegendaryTransform)
        DoTransformToSimple();
    m_character->RemoveCustomSuperSkillEffects();
    if (Model())
        Model()->ClearLongSuperSkillEffects();
}

} // namespace Skarn
