#pragma once

#include "battle/modes/GameMode.h"

namespace Skarn {

/// Shows the camera's picture and activates the cards whose backs it sees.
class ScanMode final : public GameMode {
public:
    void Initialize(Action successHandler, Action errorHandler, const GameModeData& data) override;
    void StartMode() override;
    void Deinit() override;
    void ExitMode() override { Deinit(); }
};

} // namespace Skarn
