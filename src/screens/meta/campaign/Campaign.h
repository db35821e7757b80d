#pragma once

#include "data/records/DungeonState.h"

#include <functional>

/// The ways into the dungeon selection.
namespace Skarn::Campaign {

/// The progress held in memory; null until it has been fetched.
const DungeonState* KnownProgress();
void KeepProgress(const DungeonState& progress);

/// Fetches the progress behind the waiting screen, which is gone again when the callback runs.
void FetchProgress(std::function<void(bool success, const DungeonState&)> onFetched);

void StartDungeonSelection(const DungeonState& progress);

} // namespace Skarn::Campaign
