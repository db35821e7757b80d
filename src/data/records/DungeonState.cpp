/*
 * Tracks which dungeon levels are open and moves the progress on after a win. Stages are stored by
 * id but addressed by campaign index, so index-based calls first search for the id. A win either
 * opens the next level of the same dungeon or completes it and opens the dungeon with the
 * following index.
 */
#include "data/records/DungeonState.h"

namespace Skarn {

bool DungeonStageState::OpenNextLevel()
{
    // Widened so that the sum cannot overflow. With a count of 3, level 1 may move to 2, but 2 is
    // the last.
    if (std::int64_t{Level} + 1 >= Count)
        return false;
    ++Level;
    return true;
}

void DungeonStageState::OpenDungeon()
{
    Opened = true;
    // Lifts the -1 of a closed dungeon to level 0 and keeps progress already made.
    Level = std::max(Level, 0);
}

void DungeonStageState::MapJson(JsonMapper& json)
{
    const auto required = [&json](const std::string& key, auto& member) {
        // Only reading has a source in which a key could be missing.
        if (json.IsReading() && !json.Source().contains(key))
            throw CodecError("A dungeon's progress lacks \"" + key + '"');
        json(key, member);
    };
    required("i", StageIndex);
    required("p", Level);
    required("t", Count);
    required("o", Opened);
    required("c", Completed);
}

DungeonState DungeonState::Read(const Json& progress)
{
    DungeonState state;
    ReadJson(progress.is_string() ? JsonMapper::ParseEmbedded(progress) : progress, state.Stages);
    // The id is not among the mapped keys, so it is copied from the map key.
    for (auto& [id, stage] : state.Stages)
        stage.StageId = id;
    return state;
}

std::vector<DungeonStageState> DungeonState::Items() const
{
    std::vector<DungeonStageState> items;
    for (const auto& [id, stage] : Stages)
        items.push_back(stage);
    return items;
}

std::optional<std::string> DungeonState::GetDungeonId(int index) const
{
    for (const auto& [id, stage] : Stages) {
        if (stage.StageIndex == index)
            return id;
    }
    return std::nullopt;
}

bool DungeonState::IsLastOpenedLevel(int dungeonIndex, int levelIndex) const
{
    const std::optional<std::string> id = GetDungeonId(dungeonIndex);
    return id && !Stages.at(*id).Completed && Stages.at(*id).Level == levelIndex;
}

bool DungeonState::TryOpenNextLevel(int dungeonIndex, int completedLevelIndex)
{
    if (!IsLastOpenedLevel(dungeonIndex, completedLevelIndex))
        return false;

    // The check above has found this id, so the lookup adds no stage.
    DungeonStageState& stage = Stages[*GetDungeonId(dungeonIndex)];
    // With a count of 3, winning level 0 or 1 opens the next level, and winning level 2 completes
    // the dungeon.
    if (std::int64_t{completedLevelIndex} + 1 != stage.Count)
        return stage.OpenNextLevel();

    stage.CompleteDungeon();
    // After the campaign's last dungeon there is nothing to open, yet the win still counts as
    // progress.
    if (const std::optional<std::string> next = GetDungeonId(dungeonIndex + 1))
        Stages[*next].OpenDungeon();
    return true;
}

int DungeonState::LastIndexWith(bool DungeonStageState::*flag) const
{
    // A result of 0 stands for the first dungeon as well as for no dungeon with the flag.
    int last = 0;
    for (const auto& [id, stage] : Stages) {
        if (stage.*flag)
            last = std::max(last, stage.StageIndex);
    }
    return last;
}

} // namespace Skarn
