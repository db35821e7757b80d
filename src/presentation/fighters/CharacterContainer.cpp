/*
 * Runs one fighter slot: it loads a fighter, takes it over, passes battle commands down and
 * reports the hit back. A load ends in FinishLoading, which adopts the fighter before it resolves
 * the caller's result. An attack or super skill first stores its callback in m_onHit, and the
 * model later calls DoDamag, which uses that callback up. Clear resets the slot but leaves the
 * fighter alive, so another slot can take it with SetCharacter.
 */
#include "presentation/fighters/CharacterContainer.h"

#include "core/GameManager.h"
#include "core/helpers/ActionHelpers.h"
#include "core/helpers/Format.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Log.h"
#include "engine/scene/Decal.h"
#include "presentation/ICurrentBattle.h"
#include "presentation/fighters/FighterTemplate.h"
#include "presentation/targets/ArTargetsController.h"
#include "presentation/text/FloatingDamageManager.h"

namespace Skarn {

namespace {

constexpr float BorderRadius = 0.95f;
constexpr QVector3D BorderLift(0, 0.02f, 0);

} // namespace

// The glow is added to m_cardBorderRoot, so the root must stay declared before m_cardBorderGlow.
// The border is hidden until a team is set.
CharacterContainer::CharacterContainer()
    : m_cardBorderGlow(m_cardBorderRoot.AddComponent<Decal>(SpriteShape::Ring, BorderRadius))
{
    m_cardBorderRoot.SetLocalPosition(BorderLift);
    m_cardBorderRoot.SetActive(false);
}

std::string CharacterContainer::LocalizedName() const
{
    return SkarnSettings::Instance()->CharactersSettings().GetCharacterName(m_charId);
}

void CharacterContainer::SetPlayerTeam(EPlayerTeam team)
{
    // The old team's entry goes first, while m_playerTeam still names it. A call with the same
    // team only renews the registration and leaves the border as it is.
    FloatingDamageManager::ClearTarget(m_playerTeam);
    FloatingDamageManager::RegisterTarget(team, this);
    if (std::exchange(m_playerTeam, team) == team)
        return;
    m_cardBorderRoot.SetActive(true);
    if (const GameManager* game = GameManager::Instance())
        m_cardBorderGlow.color = IsMine() ? game->MyColor() : game->EnemyColor();
}

// False without a registry, an entry or a running battle, so the border then gets the enemy's
// colour.
bool CharacterContainer::IsMine() const
{
    const CardTargets* registry = ArTargetsController::CardTargets();
    const CardTargets::Target entry = registry ? registry->GetTarget(this) : nullptr;
    if (!entry || !ICurrentBattle::Get())
        return false;
    return std::ranges::any_of(ICurrentBattle::Get()->Participants(),
        [&entry](const BattleParticipant& player) { return player.IsMe && player.Id == entry->ownerId; });
}

CharacterContainer::CharacterLoad CharacterContainer::CreateCharacter(std::string charId)
{
    m_charId = std::move(charId);
    // Clear keeps m_charId, so the new id survives this. The team and the follow target don't, and
    // must be set again afterwards.
    if (m_character)
        DestroyCharacter();
    return CreateCharacter();
}

CharacterContainer::CharacterLoad CharacterContainer::CreateCharacter()
{
    // SetCharId may have changed the id during the load. Only a load of the current id is joined;
    // one of another id is failed and replaced.
    if (m_loading && m_loading->charId == m_charId)
        return m_loading->result;
    DropLoading();

    const CharacterLoad result;
    if (m_character) {
        result.Resolve(m_character);
        return result;
    }

    Log::Info("[ARChar::CreateCharacter] Try to create model: " + m_charId);
    m_loading = std::make_shared<Loading>(Loading{m_charId, result});
    const std::string key = SkarnSettings::Instance()->CharactersSettings().GetCharacter(m_charId);
    FighterTemplate::Load(key, *this).Then(this, [this, loading = m_loading](const Async<FighterTemplate>& load) {
        // A dropped load still arrives, but no longer matches m_loading. Its result has failed
        // already, so it is ignored.
        if (loading == m_loading)
            FinishLoading(load);
    });
    return result;
}

void CharacterContainer::FinishLoading(const Async<FighterTemplate>& load)
{
    // Emptied before the result is settled, so a caller that reacts by loading again doesn't join
    // this finished load.
    const auto loading = std::exchange(m_loading, nullptr);
    if (!load.Succeeded())
        return loading->result.Fail(load.Error());

    Skarn::Character& character = load.Result().InstantiateCharacter(m_modelRoot);
    // The id the load was started with, since m_charId may have changed meanwhile.
    character.SetCharId(loading->charId);
    Adopt(character);
    FloatingDamageManager::RegisterTarget(m_playerTeam, this);
    m_currentState = ECharState::Live;
    loading->result.Resolve(&character);
}

void CharacterContainer::DropLoading()
{
    // Taken out first, so a failure handler that starts a new load keeps it.
    if (const auto loading = std::exchange(m_loading, nullptr))
        loading->result.Fail("The slot was cleared while " + loading->charId + " was loading");
}

void CharacterContainer::Adopt(Skarn::Character& character)
{
    m_character = &character;
    m_modelRoot.SetActive(true);
    character.Object().SetParent(&m_modelRoot);
    character.Object().SetLocalScale({1, 1, 1});
    character.SetOwner(this);
}

void CharacterContainer::SetCharacter(Skarn::Character* newCharacter, ECharState charState, EPlayerTeam newPlayerTeam)
{
    if (m_character || !newCharacter)
        return;
    DropLoading();
    Log::Info("[ARChar::SetCharacter] Set character: " + m_charId);
    m_charId = newCharacter->CharId();
    // Clear empties the old slot's follow target but not the fighter's own, so it is read from the
    // fighter.
    m_followChar = newCharacter->FollowChar();
    Adopt(*newCharacter);
    SetPlayerTeam(newPlayerTeam);
    m_currentState = charState;
}

void CharacterContainer::SetFollowObject(Skarn::Character* followChar)
{
    // Kept in the slot too, so that ChangeForm can hand it to the next form.
    m_followChar = followChar;
    if (m_character)
        m_character->SetFollowObject(followChar);
}

void CharacterContainer::DestroyModel()
{
    if (m_character)
        m_character->Object().Destroy();
}

void CharacterContainer::DestroyCharacter()
{
    if (!m_character && !m_loading && !m_transformation.IsRunning())
        return;
    // Must come before Clear, which drops the reference to the fighter.
    DestroyModel();
    Clear();
}

void CharacterContainer::Clear()
{
    // A stopped transformation never reaches its end callbacks, so they are discarded with it.
    m_transformation.Stop();
    m_onEndLegendTransform.clear();
    if (m_instantiatedLegendTransformVfx.vfx)
        m_instantiatedLegendTransformVfx.vfx->Stop();
    m_cardBorderRoot.SetActive(false);
    // Needs the old team, so it comes before the reset below.
    FloatingDamageManager::ClearTarget(m_playerTeam);
    m_character = nullptr;
    m_followChar = nullptr;
    m_playerTeam = EPlayerTeam::Unknown;
    m_currentState = ECharState::Unknow;
    // Last, so that a failure handler finds an empty slot and can fill it without being undone.
    DropLoading();
}

void CharacterContainer::DoSpawnEffects()
{
    if (Model())
        Model()->StartSpawn();
}

void CharacterContainer::Attack(const std::string& attackType, HitCallback onHit)
{
    if (!m_character)
        return;
    m_onHit = std::move(onHit);
    m_character->DoAttack(attackType);
}

void CharacterContainer::DoAttack2(HitCallback onHit)
{
    if (Model())
        Attack("attack_2", std::move(onHit));
}

void CharacterContainer::DoSuperSkill(HitCallback onHit)
{
    if (!Model())
        return;
    m_onHit = std::move(onHit);
    m_character->DoSuperSkill();
}

void CharacterContainer::DoDamag(CharacterContainer* target, bool isNeedHitOnEnemy)
{
    Log::Info(Format("[ARChar::DoDamag] Fighter {0}[{1}] hit fighter {2}[{3}]", m_charId, m_playerTeam,
        target ? target->m_charId : "", target ? EnumHelpers::ToString(target->m_playerTeam) : ""));
    // The callback is taken out before it runs, so it fires once at most and may itself issue a
    // command with a new callback. The enemy reacts only after it.
    ActionHelpers::SafeInvoke(std::exchange(m_onHit, {}), target);
    if (target && isNeedHitOnEnemy)
        target->GotDamage();
}

void CharacterContainer::GotDamage()
{
    if (m_character)
        m_character->GotDamage();
}

void CharacterContainer::DoDeath()
{
    // Set even without a model, because ChangeForm reads it to show a form that arrives later as
    // dead.
    m_currentState = ECharState::Dead;
    if (Model())
        Model()->StartDeath();
}

void CharacterContainer::DoUnDeath()
{
    m_currentState = ECharState::Live;
    if (Model())
        Model()->UnDeath();
}

void CharacterContainer::DoWin()
{
    Log::Info("[ARChar::DoDamag] Do Win: " + m_charId);
    m_currentState = ECharState::Winner;
}

} // namespace Skarn
