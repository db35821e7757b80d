/*
 * Takes both sides from the round's first action: its owner becomes TeamA on the player's side,
 * and the other of winner and loser becomes TeamB.
 */
#include "battle/flow/BattleReplay.h"

#include "battle/HudFighter.h"

namespace Skarn {

Routine BattleReplay::PlaceAndPlay(BattleRound round)
{
    const BattleAction& opening = round.Actions.front();
    const std::string otherId = opening.OwnerId == round.WinnerId ? round.LoserId : round.WinnerId;
    m_participants = {
        {opening.OwnerId, EPlayerTeam::TeamA, opening.AttackerState.FighterId, true},
        {otherId, EPlayerTeam::TeamB, opening.DefenderState.FighterId, false},
    };

    for (const BattleParticipant& participant : Participants()) {
        HudFighter::InRound(opening.GetMyFighter(participant.Id)).Show(participant.Team, participant.IsMe);
        co_await PlayView::PlaceOnStand(participant);
    }
    // If the second fighter failed to load, there is no spawn to wait for and the round starts at
    // once.
    if (const CharacterContainer* newcomer = PlayView::SlotOf(otherId))
        co_await WaitSeconds(newcomer->SpawnLength());
    OnNewRound(round);
}

} // namespace Skarn
