#pragma once

#include "battle/modes/BattleMode.h"

#include <filesystem>

namespace Skarn {

/// A developer's tool: plays one recorded round, the data "round", on the stand.
class ReplayMode final : public BattleMode {
public:
    void Initialize(Action successHandler, Action errorHandler, const GameModeData& data) override;
    void StartMode() override;
};

/// Finds the replay files, which are put into the writable folder by hand. Each holds the JSON of one round.
namespace ReplayManager {

/// The files directly in the folder, by name.
std::vector<std::filesystem::path> ScanDirrectory(const std::filesystem::path& pathToDirectory);
/// Lists the writable folder, and logs what it finds.
std::vector<std::filesystem::path> ScanDirrectoryOnStart();
void StartLastReplay();

} // namespace ReplayManager
} // namespace Skarn
