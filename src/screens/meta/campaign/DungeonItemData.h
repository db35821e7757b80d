#pragma once

#include "data/records/DungeonState.h"

#include <optional>

namespace Skarn {

struct LevelItemData {
    std::string StageId{};
    /// Both count from 0.
    int StageIndex = 0;
    int LevelIndex = 0;
    bool Completed = false;
    bool Opened = false;
};

/// A dungeon and its levels, as far as the player has come.
struct DungeonItemData {
    static DungeonItemData Of(const std::string& stageId, const DungeonStageState& stage);

    std::string Id{};
    int Index = 0;
    bool Completed = false;
    bool Opened = false;
    std::vector<LevelItemData> LevelItemsData{};
};

/// Where the list of levels shows the newest open one: 1 is the top. None without levels.
std::optional<float> CalculateLevelScrollPosition(const std::vector<LevelItemData>& levels);

} // namespace Skarn
