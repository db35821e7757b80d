#pragma once

#include "battle/modes/BattleMode.h"

namespace Skarn {

/// The duel of an accepted invitation, which is the data "gameRequestData".
class DuelMode final : public BattleMode {
public:
    void Initialize(Action successHandler, Action errorHandler, const GameModeData& data) override;
    void StartMode() override;
    void Deinit() override;
    void ExitMode() override;
};

} // namespace Skarn
