/*
 * Turns a stage's progress into a list of levels and works out where that list should be scrolled.
 */
#include "screens/meta/campaign/DungeonItemData.h"

namespace Skarn {

DungeonItemData DungeonItemData::Of(const std::string& stageId, const DungeonStageState& stage)
{
    // The count comes from the server, and every level becomes a row on screen.
    constexpr int MostLevels = 1000;

    DungeonItemData dungeon{stageId, stage.StageIndex, stage.Completed, stage.Opened};
    for (int index = 0; index < std::min(stage.Count, MostLevels); ++index) {
        // With Level 2 of 5, indices 0 and 1 are completed, 2 is open and 3 and 4 are locked. A
        // completed stage opens them all.
        dungeon.LevelItemsData.push_back({stageId, stage.StageIndex, index, index < stage.Level || stage.Completed,
            index <= stage.Level || stage.Completed});
    }
    return dungeon;
}

std::optional<float> CalculateLevelScrollPosition(const std::vector<LevelItemData>& levels)
{
    if (levels.size() <= 1)
        return levels.empty() ? std::nullopt : std::optional(1.0f);
    const auto count = float(levels.size());
    const auto firstLocked = float(std::ranges::find(levels, false, &LevelItemData::Opened) - levels.begin());
    // For 5 levels with the first locked at index 3: 1 - 2 * (2.3 / 5 + 1) / 4 = 0.27.
    return 1 - (firstLocked - 1) * (2.3f / count + 1) / (count - 1);
}

} // namespace Skarn
