/*
 * Plays a round as a coroutine that starts its actions on schedule, while the results of blows
 * arrive separately through callbacks. PlayAction shows the state before the action, then commands
 * the actor or, when there is none on the table, sets a timer; either route can lead to onHit,
 * which shows the numbers, moves the health bar and plays the later effects. Stop ends the
 * schedule and changes m_playback, which silences callbacks of the old round. Subclasses decide
 * only the spacing.
 */
#include "battle/round/ActionsExecutor.h"

#include "battle/BattleController.h"
#include "battle/PlayView.h"
#include "battle/round/ActionIds.h"
#include "battle/round/RoundHud.h"
#include "engine/Contained.h"
#include "engine/Time.h"
#include "presentation/text/FloatingDamageManager.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {
namespace {

/// When the blow of a fighter who is not on the table lands.
constexpr float AutomaticHitDelay = 0.2f;

CharacterContainer* EnemySlotOf(const std::string& ownerId)
{
    const auto entry = PlayView::Targets().GetEnemyTarget(ownerId);
    return entry ? entry->character.Get() : nullptr;
}

/// The team of the action's owner, or of the other side; from the session when that fighter is not on the table.
EPlayerTeam TeamOf(const CharacterContainer* slot, const BattleAction& action, bool isOwner)
{
    if (slot)
        return slot->PlayerTeam();
    if (const BattleManager* session = BattleManager::Instance()) {
        for (const auto& participant : session->Participants()) {
            // With isOwner false this picks the first participant whose id differs from OwnerId,
            // which is the opponent when there are two.
            if ((participant->Id() == action.OwnerId) == isOwner)
                return participant->Team;
        }
    }
    return EPlayerTeam::Unknown;
}

/// The blow starts from the state of the fighter that it hits, maximum included.
void MoveHealthBar(EPlayerTeam team, const RADaziderData& struck, float damage)
{
    BattleController::Hud().SetHealth(team, static_cast<float>(struck.HP()), static_cast<float>(struck.MaxHP()), true);
    BattleController::Hud().UpdateHealth(team, damage);
}

} // namespace

void ActionsExecutor::RegisterOnRoundPlayed(const Tracked* owner, std::function<void()> callback)
{
    // Dropping the owner's earlier callbacks first keeps a repeated registration from being called
    // twice.
    UnregisterOnRoundPlayed(owner);
    m_onRoundPlayed.Add(owner, std::move(callback));
}

void ActionsExecutor::PlayRound(const BattleRound& round)
{
    // The old routine holds a reference into m_roundData, so it must end before the data is
    // replaced.
    Stop();
    m_roundData = round;
    m_currentIndex = 0;
    m_isRunning = true;
    RoundHud::ShowOpening(m_roundData);
    m_routine = StartRoutine(PlayerRoutine());
}

// A stopped round does not raise m_onRoundPlayed; only one that runs to its end does.
void ActionsExecutor::Stop()
{
    m_routine.Stop();
    m_isRunning = false;
    ++m_playback;
}

Routine ActionsExecutor::PlayerRoutine()
{
    // Each wait overshoots by part of a frame. Counting from the round's start keeps a slow phone with the server.
    double nextStart = Time::Now();
    for (; m_currentIndex < std::ssize(m_roundData.Actions); ++m_currentIndex) {
        const BattleAction& action = m_roundData.Actions[m_currentIndex];
        RunContained([&] { PlayAction(action); });
        // For a round begun at 10 with steps of 1 and 2 seconds the deadlines are 11 and 13. If
        // the first wait ends at 11.03, the second lasts 1.97, so the delay does not add up.
        nextStart += TimeUntilNext(action);
        co_await WaitSeconds(static_cast<float>(nextStart - Time::Now()));
    }
    // Cleared before the event, so that a listener asking IsRunning is told false.
    m_isRunning = false;
    m_onRoundPlayed.Raise();
}

void ActionsExecutor::PreAction(const BattleAction& action)
{
    if (const CharacterContainer* actor = PlayView::SlotOf(action.OwnerId))
        RoundHud::ShowState(actor->PlayerTeam(), action.AttackerState);
    else
        Log::Info("[ActionsExeCutor::PreAction] ownerFighter == NULL");

    if (const CharacterContainer* enemy = EnemySlotOf(action.OwnerId))
        RoundHud::ShowState(enemy->PlayerTeam(), action.DefenderState);
    else
        Log::Info("[ActionsExeCutor::PreAction] enemyFighter == NULL");

    PlayEvents(action, EEffectPhase::BeforeAction);
}

void ActionsExecutor::PlayAction(const BattleAction& action)
{
    PreAction(action);
    // The action is captured by value, because the callback may outlive the round data that it
    // came from.
    const HitCallback onHit = Guard([this, action, playback = m_playback](CharacterContainer* target) {
        // A blow that is still in the air when its round is cut short would land on the next fighter's bar.
        if (playback != m_playback)
            return;
        if (action.ActionType == EEffectType::Heal)
            OnHeal(action);
        else
            OnHit(action, target);
        PlayEvents(action, EEffectPhase::AfterAction);
    });

    if (CharacterContainer* actor = PlayView::SlotOf(action.OwnerId))
        Command(*actor, action, onHit);
    else
        PlayUnseen(action, onHit);
    // This stands outside the branch above, so the winner celebrates even when the dying fighter
    // is not on the table.
    if (action.ActionId == ActionIds::Death)
        CrownWinner();
}

// Death, Transform and Activate drop onHit, so no numbers, bar movement or AfterAction effects
// follow them. An id that matches nothing commands nothing, but its time is still waited out.
void ActionsExecutor::Command(CharacterContainer& actor, const BattleAction& action, HitCallback onHit)
{
    const std::string& id = action.ActionId;
    if (id == ActionIds::Attack1)
        actor.DoAttack1(std::move(onHit));
    else if (id == ActionIds::Attack2)
        actor.DoAttack2(std::move(onHit));
    else if (id == ActionIds::Attack3)
        actor.DoAttack3(std::move(onHit));
    else if (id == ActionIds::SuperSkill)
        actor.DoSuperSkill(std::move(onHit));
    else if (id == ActionIds::Death)
        actor.DoDeath();
    else if (id == ActionIds::Transform)
        actor.DoLegendary({});
    else if (id == ActionIds::Activate)
        actor.DoActivateSuperSkill(action.ActiveSkills);
}

void ActionsExecutor::PlayUnseen(const BattleAction& action, HitCallback onHit)
{
    const std::string& id = action.ActionId;
    // These are the ids for which Command drops onHit. Others, such as "attack_2", land after
    // AutomaticHitDelay.
    if (id == ActionIds::Death || id == ActionIds::Transform || id == ActionIds::Activate)
        return;
    // The target is held weakly, as it may go away during the delay; OnHit copes with a null
    // target.
    Delay(AutomaticHitDelay, [onHit = std::move(onHit), target = Weak(EnemySlotOf(action.OwnerId))] { onHit(target); });
}

void ActionsExecutor::CrownWinner()
{
    if (CharacterContainer* winner = PlayView::SlotOf(m_roundData.WinnerId))
        winner->DoWin();
    else
        Log::Info("[RoundActionsExecutor::ExecuteActions] winnerArTargetData == null: " + m_roundData.WinnerId);
}

void ActionsExecutor::OnHit(const BattleAction& action, CharacterContainer* target)
{
    const auto damage = static_cast<float>(action.Damage());
    CharacterContainer* source = PlayView::SlotOf(action.OwnerId);
    // The floating number needs both fighters, but the bar below moves even if one is missing.
    if (source && target)
        FloatingDamageManager::ShowDamage(action.ActionType, source, target, damage, action.ActionFactor);
    // Without a source the target is disregarded and the team comes from the session, as the side
    // that is not the owner's.
    MoveHealthBar(TeamOf(source ? target : nullptr, action, false), action.DefenderState, damage);
}

// The healer is its own target, so the bar starts from AttackerState. An amount of 15 is passed on
// as -15, which lets healing share the path of damage.
void ActionsExecutor::OnHeal(const BattleAction& action)
{
    const auto amount = static_cast<float>(action.Damage());
    CharacterContainer* healed = PlayView::SlotOf(action.OwnerId);
    if (healed)
        FloatingDamageManager::ShowDamage(EEffectType::Heal, healed, healed, amount, amount);
    MoveHealthBar(TeamOf(healed, action, true), action.AttackerState, -amount);
}

void ActionsExecutor::PlayEvents(const BattleAction& action, EEffectPhase phase)
{
    CharacterContainer* actor = PlayView::SlotOf(action.OwnerId);
    CharacterContainer* enemy = EnemySlotOf(action.OwnerId);
    // RoundEventInfo takes both fighters by reference, so if either is missing the events of this
    // phase are skipped.
    if (!actor || !enemy)
        return;
    for (const RoundEvent& event : RoundEventPresenter::InShowingOrder(action.Events, phase))
        m_events.Play(RoundEventInfo(event, *actor, *enemy));
}

} // namespace Skarn
