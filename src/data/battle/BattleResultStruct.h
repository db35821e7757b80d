#pragma once

#include "core/helpers/JsonMapper.h"
#include "core/helpers/OrderedMap.h"

namespace Skarn {

/// The player's duel counters after a battle.
struct DuelRankStruct {
    int XP = 0;
    int Wins = 0;
    int Loss = 0;

    void MapJson(JsonMapper& json);
};

/// The player's solo counters after a battle.
struct SoloRankStruct {
    int XP = 0;
    int Wins = 0;
    int Loss = 0;
    int Level = 0;

    void MapJson(JsonMapper& json);
};

/// The player's rank progress in a battle. The sections hold the player's experience; the level and the total only
/// repeat what they say.
struct BattleRankStruct {
    unsigned Level = 0;
    int LevelsGained = 0;
    int TotalXP = 0;
    int XPGained = 0;
    SoloRankStruct SoloRank{};
    DuelRankStruct DuelRank{};

    /// The player's experience after the battle: that of both sections, as the account adds it up.
    int Experience() const;

    void MapJson(JsonMapper& json);
};

/// One chest or bundle of resources won in a battle.
struct BattleChestStruct {
    /// A chest that comes without an id is named by its key in the reward.
    std::string ChestId{};
    unsigned XP = 0;
    unsigned Coins = 0;
    OrderedMap<std::string, unsigned> Shards{};
    OrderedMap<std::string, std::string> Gear{};

    void MapJson(JsonMapper& json);
};

/// All that a battle paid out.
struct BattleRewardStruct {
    std::optional<BattleChestStruct> BattleReward{};
    std::optional<BattleChestStruct> DailyReward{};
    std::optional<BattleChestStruct> StarterPack{};
    std::optional<BattleChestStruct> RankReward{};
    /// Those under any other key, in the order sent.
    std::vector<BattleChestStruct> Chests{};

    void MapJson(JsonMapper& json);
};

/// The payload of the Result message.
struct BattleResultStruct {
    std::string WinnerId{};
    /// None for a battle that does not count, such as training.
    std::optional<BattleRankStruct> rank{};
    BattleRewardStruct Rewards{};

    void MapJson(JsonMapper& json);
};

} // namespace Skarn
