#pragma once

#include "core/helpers/JsonMapper.h"
#include "core/helpers/OrderedMap.h"

namespace Skarn {

/// The player's progress in one dungeon of the campaign.
struct DungeonStageState {
    std::string StageId{};
    /// The dungeon's position in the campaign, from 0.
    int StageIndex = 0;
    /// The index of the last open level; -1 while the dungeon is closed.
    int Level = 0;
    int Count = 0;
    bool Opened = false;
    bool Completed = false;

    bool OpenNextLevel();
    void CompleteDungeon() { Completed = true; }
    /// Opens its first level too.
    void OpenDungeon();
    /// Every key is required.
    void MapJson(JsonMapper& json);
};

/// The player's progress through the campaign. Where two stages have one index, the first counts.
struct DungeonState {
    /// By stage id; empty while the progress is not known.
    OrderedMap<std::string, DungeonStageState> Stages{};

    /// Takes the progress object, or a text that holds it. Throws `CodecError`.
    static DungeonState Read(const Json& progress);

    std::vector<DungeonStageState> Items() const;
    std::optional<std::string> GetDungeonId(int index) const;
    bool IsLastOpenedLevel(int dungeonIndex, int levelIndex) const;
    int GetLastOpenedDungeonIndex() const { return LastIndexWith(&DungeonStageState::Opened); }
    int GetLastCompletedDungeonIndex() const { return LastIndexWith(&DungeonStageState::Completed); }

    /// Advances the progress past a won level. False when that level had been won before.
    bool TryOpenNextLevel(int dungeonIndex, int completedLevelIndex);
    void Clear() { Stages.clear(); }

private:
    int LastIndexWith(bool DungeonStageState::*flag) const;
};

} // namespace Skarn
