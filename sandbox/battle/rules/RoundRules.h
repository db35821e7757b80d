#pragma once

#include "data/battle/BattleRound.h"
#include "sandbox/Dice.h"
#include "sandbox/battle/rules/RoundFighter.h"

namespace Skarn::RoundRules {

/// Lets two living fighters take turns until one is dead, and leaves their wounds on them. The better blessing
/// strikes first.
BattleRound Fight(const RoundEntry& first, const RoundEntry& second, Dice& dice);

/// Makes each action overlap the other side's answer in kind, for clients that play parallel rounds.
void Overlap(BattleRound& round);

/// The seconds for which a client plays the round.
float PlaybackTime(const BattleRound& round);

} // namespace Skarn::RoundRules
