#pragma once

#include "data/battle/BattleRound.h"
#include "data/battle/EPlayerTeam.h"

/// What the HUD is told while a round plays.
namespace Skarn::RoundHud {

/// Fills both sides from the round's first action, with their blessings and super skills. It needs a session.
void ShowOpening(const BattleRound& round);
/// Brings a side up to the state in which its fighter meets an action.
void ShowState(EPlayerTeam team, const RADaziderData& fighter);

} // namespace Skarn::RoundHud
