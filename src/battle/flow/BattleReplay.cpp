#include "battle/flow/BattleReplay.h"

#include "battle/HudFighter.h"

namespace Skarn {

Routine BattleReplay::PlaceAndPlay(BattleRound round)
{
    if (!round.Actions.empty()) {
        const BattleAction& opening = round.Actions.front();
        const std::string otherId = opening.OwnerId == round.WinnerId ? round.LoserId : round.WinnerId;
        HudFighter::InRound(opening.AttackerState).Show(EPlayerTeam::TeamA, true);
        HudFighter::InRound(opening.DefenderState).Show(EPlayerTeam::TeamB, false);

        co_await PlayView::PlaceOnStand(true, opening.AttackerState.FighterId, opening.OwnerId, EPlayerTeam::TeamA);
        co_await PlayView::PlaceOnStand(false, opening.DefenderState.FighterId, otherId, EPlayerTeam::TeamB);
        if (const CharacterContainer* newcomer = PlayView::SlotOf(otherId))
            co_await WaitSeconds(newcomer->SpawnLength());
    }
    OnNewRound(round);
}

} // namespace Skarn
