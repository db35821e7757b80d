#pragma once

#include "sandbox/battle/progress/Campaign.h"
#include "sandbox/battle/rules/BattleSide.h"

namespace Skarn {

struct SandboxContext;

/// Books a finished battle on the account of a side's user. Each returns the rank, the rewards and a full refresh, as
/// members of the Result.
namespace Settlement {

Json OfDungeon(SandboxContext& context, const BattleSide& side, bool hasWon, CampaignPlace place, Dice& dice);
Json OfDuel(SandboxContext& context, const BattleSide& side, bool hasWon, Dice& dice);
/// Changes nothing.
Json OfTraining(SandboxContext& context, const BattleSide& side, Dice& dice);

} // namespace Settlement
} // namespace Skarn
