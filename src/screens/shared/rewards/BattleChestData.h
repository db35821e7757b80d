#pragma once

#include "data/battle/BattleResultStruct.h"

namespace Skarn {

/// One chest or award as the screens show it.
using BattleChestData = BattleChestStruct;

} // namespace Skarn
