#pragma once

#include "data/blessing/BlessResult.h"
#include "sandbox/Dice.h"

namespace Skarn {

class FighterBlessingItem;

/// A tap is a place on the gauge: 0 at its centre, 1 at a border.
namespace BlessingRules {

/// Judges as the client's panel does: a hit pays its zone and moves on to the next, a miss only costs a tap.
BlessResult Judge(const FighterBlessingItem& settings, const std::vector<float>& taps);

/// The taps of a bot that hits with the given chance.
std::vector<float> BotTaps(const FighterBlessingItem& settings, float accuracy, Dice& dice);

} // namespace BlessingRules
} // namespace Skarn
