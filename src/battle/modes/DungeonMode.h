#pragma once

#include "battle/modes/BattleMode.h"

namespace Skarn {

/// One level of the campaign, named by the data "dungeon" and "stage".
class DungeonMode final : public BattleMode {
public:
    void Initialize(Action successHandler, Action errorHandler, const GameModeData& data) override;
    void StartMode() override;
};

} // namespace Skarn
