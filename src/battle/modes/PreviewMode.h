#pragma once

#include "battle/modes/BattleMode.h"

namespace Skarn {

/// Shows heroes on their cards, without a battle or a server.
class PreviewMode final : public BattleMode {
public:
    void Initialize(Action successHandler, Action errorHandler, const GameModeData& data) override;
    void StartMode() override;
    void Deinit() override;
    void ExitMode() override;
};

} // namespace Skarn
