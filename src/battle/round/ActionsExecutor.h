#pragma once

#include "battle/round/IRoundPlayer.h"
#include "battle/round/RoundEventPresenter.h"
#include "engine/Component.h"

namespace Skarn {

/// Walks the actions of a round: it commands the acting fighter and, when the blow lands, shows its numbers and
/// effects and moves the health bar. A fighter that is not on the table acts unseen.
class ActionsExecutor : public Component, public IRoundPlayer {
public:
    const BattleRound& CurrentBattleRoundData() const override { return m_roundData; }
    void PlayRound(const BattleRound& round) override;
    void Stop() override;
    void Close() override { Object().Destroy(); }
    bool IsRunning() const override { return m_isRunning; }
    void RegisterOnRoundPlayed(const Tracked* owner, std::function<void()> callback) override;
    void UnregisterOnRoundPlayed(const Tracked* owner) override { m_onRoundPlayed.RemoveAll(owner); }

protected:
    /// The seconds from the start of this action to the start of the next.
    virtual float TimeUntilNext(const BattleAction& action) const = 0;

private:
    using HitCallback = std::function<void(CharacterContainer*)>;

    Routine PlayerRoutine();
    void PreAction(const BattleAction& action);
    void PlayAction(const BattleAction& action);
    void Command(CharacterContainer& actor, const BattleAction& action, HitCallback onHit);
    void PlayUnseen(const BattleAction& action, HitCallback onHit);
    void CrownWinner();
    void OnHit(const BattleAction& action, CharacterContainer* target);
    void OnHeal(const BattleAction& action);
    void PlayEvents(const BattleAction& action, EEffectPhase phase);

    BattleRound m_roundData;
    int m_currentIndex = 0;
    bool m_isRunning = false;
    /// Changes whenever a round is stopped or replaced.
    int m_playback = 0;
    RoutineHandle m_routine;
    RoundEventPresenter m_events;
    Event<> m_onRoundPlayed;
};

/// Plays one action after another.
class RoundActionsExecutor final : public ActionsExecutor {
    float TimeUntilNext(const BattleAction& action) const override { return action.Duration; }
};

/// Lets the actions that say so overlap the next.
class ParallelActionsExecutor final : public ActionsExecutor {
    float TimeUntilNext(const BattleAction& action) const override
    {
        return action.ParallelAction ? action.ParallelAction->Offset : action.Duration;
    }
};

} // namespace Skarn
