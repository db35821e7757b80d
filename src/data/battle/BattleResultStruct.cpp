/*
 * Maps a battle's outcome between JSON and structs, with one MapJson for both directions.
 * BattleResultStruct hands the reward to BattleRewardStruct, which reads whatever keys arrive
 * through ReadRewards and ReadChest, and writes from the same NamedRewards table, followed by the
 * numbered chests. The ranks are plain field lists.
 */
#include "data/battle/BattleResultStruct.h"

#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"
#include "core/helpers/StringHelpers.h"

#include <algorithm>

namespace Skarn {
namespace {

struct NamedReward {
    std::string_view Key;
    // A pointer to member, so that one table picks the field for both reading and writing.
    std::optional<BattleChestStruct> BattleRewardStruct::*Member;
};

constexpr std::array<NamedReward, 4> NamedRewards = {{
    {"battle_reward", &BattleRewardStruct::BattleReward},
    {"daily_reward", &BattleRewardStruct::DailyReward},
    {"starter_pack", &BattleRewardStruct::StarterPack},
    {"rank_reward", &BattleRewardStruct::RankReward},
}};

struct ChestResource {
    std::optional<unsigned> XP;
    std::optional<unsigned> Coins;

    void MapJson(JsonMapper& json)
    {
        json("xp", XP);
        json("coins", Coins);
    }
};

std::optional<BattleChestStruct> ReadChest(const std::string& key, const Json& value)
{
    // An empty object means no reward, so it gives none instead of a chest with zero amounts.
    if (value.empty())
        return std::nullopt;
    auto chest = FromJson<BattleChestStruct>(value);
    if (!StringHelpers::IsValid(chest.ChestId))
        chest.ChestId = key;
    return chest;
}

BattleRewardStruct ReadRewards(const Json& source)
{
    BattleRewardStruct rewards;
    for (const auto& entry : source.items()) {
        std::optional<BattleChestStruct> chest = ReadChest(entry.key(), entry.value());
        // The key "daily_reward" fills its own field, even with none; "bonus" goes to Chests, or
        // is dropped if empty.
        const auto named = std::ranges::find(NamedRewards, entry.key(), &NamedReward::Key);
        if (named != NamedRewards.end())
            rewards.*named->Member = std::move(chest);
        else if (chest)
            rewards.Chests.push_back(std::move(*chest));
    }
    return rewards;
}

} // namespace

void DuelRankStruct::MapJson(JsonMapper& json)
{
    json("xp", XP);
    json("wins", Wins);
    json("loss", Loss);
}

void SoloRankStruct::MapJson(JsonMapper& json)
{
    json("xp", XP);
    json("wins", Wins);
    json("loss", Loss);
    json("level", Level);
}

int BattleRankStruct::Experience() const
{
    return MathHelpers::SaturatingAdd(SoloRank.XP, DuelRank.XP);
}

void BattleRankStruct::MapJson(JsonMapper& json)
{
    json("level", Level);
    json("level_gain", LevelsGained);
    json("total_xp", TotalXP);
    json("xp_gain", XPGained);
    json("solo_rank", SoloRank);
    json("duel_rank", DuelRank);
}

void BattleChestStruct::MapJson(JsonMapper& json)
{
    // Both amounts sit in a nested "resource" object, so they pass through this local: filled
    // beforehand for writing, copied back afterwards for reading, with 0 for an amount that is
    // none.
    ChestResource resource{XP, Coins};
    json("chest_id", ChestId);
    json("resource", resource);
    json("shards", Shards);
    json("gear", Gear);
    if (json.IsReading()) {
        XP = resource.XP.value_or(0);
        Coins = resource.Coins.value_or(0);
    }
}

void BattleRewardStruct::MapJson(JsonMapper& json)
{
    if (json.IsReading()) {
        *this = ReadRewards(json.Source());
        return;
    }
    for (const NamedReward& named : NamedRewards)
        json(named.Key, this->*named.Member);
    // Numbers start at 1 and replace the keys read: a chest from "bonus" without an id is written
    // under "chest_1", with "bonus" as its ChestId.
    for (std::size_t i = 0; i < Chests.size(); ++i)
        json(Format("chest_{0}", i + 1), Chests[i]);
}

void BattleResultStruct::MapJson(JsonMapper& json)
{
    json("winner_id", WinnerId);
    json("rank", rank);

    // The reward may arrive as an object or as a string of JSON text. When writing, the pointer is
    // null, which selects the object form.
    const Json* reward = json.IsReading() ? FindMember(json.Source(), "reward") : nullptr;
    if (reward && reward->is_string())
        json.AsText("reward", Rewards);
    else
        json("reward", Rewards);
}

} // namespace Skarn
