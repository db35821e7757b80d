/*
 * Checks how records are read from and written to JSON, and how strictly each one treats bad
 * input. Most go through ExpectWireForm, which sends a text through the record and through BSON,
 * then breaks one member at a time. The other tests cover input that the round trip cannot show:
 * alternative shapes of the same data, JSON nested inside texts, keys the cache cannot hold, and
 * lenient payloads. A few check queries on records already read, such as a round's actions or a
 * fighter's rounded health.
 */
#include "data/battle/BattleData.h"
#include "data/battle/BattleRound.h"
#include "data/battle/BattleSettings.h"
#include "data/battle/RoundStatistics.h"
#include "data/blessing/BlessResult.h"
#include "data/blessing/BlessingDataProvider.h"
#include "data/player/ConsumablesObject.h"
#include "data/player/PlayerRankObject.h"
#include "data/player/PlayerUpgradeObject.h"
#include "data/records/ChestData.h"
#include "data/records/PoolParams.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

/// The text must survive JSON and BSON letter for letter, and a wrong value in any member must change nothing.
template <typename T>
void ExpectWireForm(const std::string& text)
{
    // Adds the text to every failure below, since many records share these checks.
    SCOPED_TRACE(text);
    const Json json = ParseJson(text);
    T record;
    Populate(json, record);
    EXPECT_EQ(ToJsonText(record), text);

    T cached;
    // Takes the same way as a cached record: JSON, BSON and back. Types and member order must
    // survive it.
    Populate(ParseBson(WriteBson(ToJson(record))), cached);
    EXPECT_EQ(ToJsonText(cached), text);

    T untouched;
    const std::string before = ToJsonText(untouched);
    // Only top-level members are broken, one at a time from a good copy. The nested array fits
    // none of the records used here.
    for (const auto& member : json.items()) {
        Json broken = json;
        broken[member.key()] = ParseJson("[[[1]]]");
        EXPECT_THROW(Populate(broken, untouched), CodecError) << member.key();
        // The same object serves every round, so a value stored before the exception would show up
        // here.
        EXPECT_EQ(ToJsonText(untouched), before);
    }
}

TEST(Records, AccountRecordsKeepTheirWireForm)
{
    // Slot 2 comes before slot 1 on purpose: the order of the text must be kept, not sorted.
    ExpectWireForm<FightersData<FighterData>>(
        R"({"items":{"elf_01":{"fighter_id":"elf_01","level":3,"xp_gain":4,"total_xp":5,"gear":{"GearSlots":)"
        R"({"2":{"gear_type":"armor","slot":2,"gear_id":"","remove_cost":0},)"
        R"("1":{"gear_type":"weapon","slot":1,"gear_id":"weapon_01_common","remove_cost":10}}}}}})");
    ExpectWireForm<LibraryGearData>(R"({"items":{"a":{"item_id":"a","count":3,"used":1}}})");
    ExpectWireForm<HeroItemData>(R"({"item_id":"elf_01","gear":{"1":"a"}})");
    ExpectWireForm<ChestData>(
        R"({"chest_id":"c","resource":{"coins":5},"shards":{"orcs":2,"elves":1},"fighters":{"f":1},"gear":{"g":2}})");
    ExpectWireForm<PoolParams>(R"({"tokens":9,"pool_size":3})");
    ExpectWireForm<PricePoolData>(R"({"version":2,"data":{"elf_01":3}})");
    // The duel rank has no level, and writing must not add one.
    ExpectWireForm<PlayerRankObject>(
        R"({"level":7,"solo_rank":{"xp":1,"wins":2,"loss":3,"level":4},"duel_rank":{"xp":5,"wins":6,"loss":7}})");
    ExpectWireForm<PlayerSettings>(R"({"xp_table":{"1":0,"2":9},"solo":{"round_win":1,"battle_win":2},)"
                                   R"("duel":{"round_win":3,"battle_win":4}})");
    ExpectWireForm<ConsumablesObject>(
        R"({"coins":{"coins":5},"fragments":{"fragments":[1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9]}})");
    ExpectWireForm<PlayerUpgradeObject>(
        R"({"upgrade_storage":{"upgrades":{"elf_01":{"fighter_lvl":4,"fighter_scan_count":2}}}})");
}

TEST(Records, AGrantedCardsChestsAreReadAsAListOrByKindAndAnythingElseIsRefusedWhole)
{
    // Shortens each chest to its id and coins, so 0 stands for a chest without a resource.
    const auto ids = [](const std::string& text) {
        std::vector<std::string> read;
        for (const ChestData& chest : ChestData::ReadGranted(ParseJson(text)))
            read.push_back(chest.ChestId + ":" + std::to_string(chest.Resource.Coins));
        return read;
    };
    EXPECT_EQ(ids(R"([{"chest_id":"fighter","fighters":{"elf_01":1}},{"chest_id":"RareChest"}])"),
        (std::vector<std::string>{"fighter:0", "RareChest:0"}));
    // The key names a chest that comes without an id; an empty chest is none.
    EXPECT_EQ(ids(R"({"shards":{"chest_id":"","fighters":{"elf_01":1}},"x":{"chest_id":"CommonChest",)"
                  R"("resource":{"coins":7}},"daily":{}})"),
        (std::vector<std::string>{"shards:0", "CommonChest:7"}));

    // A list wrapped in a text is not unpacked, and a grant without a single real chest is an
    // error. One bad chest or member refuses the others too.
    for (const char* refused : {R"("[{\"chest_id\":\"fighter\"}]")", "7", "null", "[]", "{}", R"({"a":{}})", "[null]",
             R"([{"chest_id":"fighter","resource":12}])", R"({"a":{"gear":{"g":"many"}}})"})
        EXPECT_THROW(ChestData::ReadGranted(ParseJson(refused)), CodecError) << refused;
}

TEST(Records, BattleRecordsKeepTheirWireForm)
{
    // JSON has no number for NaN, so it travels as text. Floats such as 0.1 must be written in
    // short form, without the digits a conversion to double would add.
    const std::string fighter = R"({"fighter_id":"elf_01","health":{"abs":true,"min":10.5,"max":20.5},)"
                                R"("damage":{"abs":true,"min":"NaN","max":"NaN"},)"
                                R"("armor":{"abs":false,"min":0.1,"max":0.2},)"
                                R"("level":2,"transformed":true,"gain":1.1,"cooldown":3})";
    ExpectWireForm<RADaziderData>(fighter);
    // The phase is greater than INT_MAX, so it does not fit a signed 32-bit integer.
    ExpectWireForm<BattleRound>(R"({"winner_id":"a","loser_id":"b","round":[{"atk_state":)" + fighter
        + R"(,"def_state":)" + fighter
        + R"(,"action_id":"attack_1","owner_id":"a","index":1,"duration":1.2,"type":4,"value":5,"damage":6,)"
          R"("raw_value":7,"factor":1.5,"parallel":{"index":1,"offset":0.3},"events":[{"phase":2147483680,)"
          R"("type":7,"origin":1,"source":2,"target":2,"valueorigin":1.5,"value":2.5,"factor":0.2}],)"
          R"("skill_state":2,"active_skills":[1,3]}],"boosters":{"a":"x"},"paused_boosters":{"b":"y"},)"
          R"("parallel":true,"compact":true})");
    // Gear amounts are texts in a reward, while shards are numbers, and both must stay that way.
    ExpectWireForm<BattleResultStruct>(
        R"({"winner_id":"a","rank":{"level":2,"level_gain":1,"total_xp":550,"xp_gain":120,)"
        R"("solo_rank":{"xp":1,"wins":2,"loss":3,"level":4},"duel_rank":{"xp":5,"wins":6,"loss":7}},)"
        R"("reward":{"rank_reward":{"chest_id":"c","resource":{"xp":1,"coins":2},"shards":{"s":3},"gear":{"g":"1"}}}})");
    // The curve and zones are JSON kept as plain text, and whole floats keep their ".0".
    ExpectWireForm<BlessingRawData>(R"({"curve":"[]","zones":"[]","speed":0.2,"endurance":2.0,)"
                                    R"("min_damage_increase":0.1,"max_damage_increase":0.3,"max_energy":4.0,)"
                                    R"("scale_move_count":7.0})");
    ExpectWireForm<BlessResult>(R"({"gain":0.5,"energy":0.7,"blessed":true})");
    ExpectWireForm<RoundSimItem>(R"({"tad":{"sim_gn":1.2,"sim_sk":true},"tbd":{"sim_gn":1.0,"sim_sk":false}})");
}

TEST(Records, ARefreshCarriesFragmentsFightersAndTheirGearInsideTexts)
{
    // The gear is a text inside the fighters, which become a text themselves in the wire form, so
    // reading has to unpack two layers.
    const Json fighters = {{"elf_01",
        {{"fighter_id", "elf_01"}, {"level", 2}, {"xp_gain", 0}, {"total_xp", 0},
            {"gear", R"({"1":{"gear_type":"weapon","slot":1,"gear_id":"weapon_01_common","remove_cost":10}})"}}}};
    const Json wire = {{"coins", 7}, {"fragments", "[1,2,3]"}, {"fighters", WriteJson(fighters)}};
    ExpectWireForm<FullServiceData>(WriteJson(wire));

    const auto refresh = FromJson<FullServiceData>(wire);
    const FighterGearData& gear = (*refresh.Fighters)["elf_01"]->Gear;
    EXPECT_EQ(gear[1], (GearPieceData{"weapon", 1, "weapon_01_common", 10}));
    // An empty slot reads as a default piece instead of failing.
    EXPECT_EQ(gear[7], GearPieceData());
    // Three values were sent; the places after them read as 0.
    EXPECT_EQ((*refresh.Fragments)[18], 0);
    // Absent parts stay unset, so they can be told from parts sent empty.
    EXPECT_FALSE(refresh.Upgrades || refresh.LibraryGear || refresh.ReforgePrices);
    // The fragments must arrive as text; a plain array is refused.
    EXPECT_THROW(FromJsonText<FullServiceData>(R"({"fragments":[1]})"), CodecError);
}

TEST(Records, ARecordWithAKeyThatTheCacheCannotHoldIsRefusedWhole)
{
    // A BSON document, in which the cache keeps records, cannot hold a key with U+0000.
    const std::string key("ep\0ic", 5);
    EXPECT_THROW(WriteBson({{key, 20}}), CodecError);
    // The bad key is caught while reading, before the record could reach the cache, and the valid
    // coins do not save it.
    EXPECT_THROW(FromJson<FullServiceData>(Json{{"coins", 7}, {"reforge_prices", {{key, 20}}}}), CodecError);
    const Json fighters = {{key, {{"fighter_id", "elf_01"}}}};
    // The key must also be found when it is hidden inside the fighters' text.
    EXPECT_THROW(FromJson<FullServiceData>(Json{{"fighters", WriteJson(fighters)}}), CodecError);

    // Other control characters are allowed; only U+0000 is refused.
    const auto read = FromJson<FullServiceData>(Json{{"reforge_prices", {{"ep\x01ic", 20}, {"rare", 10}}}});
    EXPECT_NO_THROW(WriteBson(ToJson(*read.ReforgePrices)));
}

TEST(Records, PayloadMapsAreReadLeniently)
{
    // A missing count and a used of the wrong type both become -1 instead of throwing.
    EXPECT_EQ(LibraryItemData::FromPayload({{"item_id", "a"}, {"used", "x"}}), (LibraryItemData{"a", -1, -1}));

    RADaziderData fighter;
    fighter.Deserialize(ParseJson(R"({"health":{"min":1.0,"max":2.0}})"));
    // Health alone is not enough: without an id and damage, nothing is taken over.
    EXPECT_EQ(fighter.HP(), 0);
    fighter.Deserialize(
        ParseJson(R"({"fighter_id":"elf_01","health":{"min":10.5,"max":20.5},"damage":{"min":1.0,"max":3.5}})"));
    EXPECT_TRUE(fighter.IsValid());
    // Halves go to the even number: 10.5 gives 10, 20.5 gives 20 and 3.5 gives 4. ToString shows
    // the unrounded values.
    EXPECT_EQ(std::tuple(fighter.HP(), fighter.MaxHP(), fighter.MaxDamage()), std::tuple(10, 20, 4));
    EXPECT_EQ(fighter.ToString(), "elf_01         . 10.5/20.5HP; 1-3.5DMG");
}

TEST(Records, RewardsReadAlikeFromObjectAndText)
{
    const std::string reward = R"({"x2":{"resource":{"xp":10,"coins":null}},"daily_reward":{},"starter_pack":null,)"
                               R"("battle_reward":{"chest_id":"gold"},"x1":{"chest_id":" ","gear":{"g":2}},"x0":{}})";
    // The same reward is given once as an object and once as a text holding it.
    for (const Json& form : {ParseJson(reward), Json(reward)}) {
        const auto result = FromJson<BattleResultStruct>({{"reward", form}});
        const BattleRewardStruct& rewards = result.Rewards;
        // An empty object and a null both count as no reward.
        EXPECT_FALSE(result.rank || rewards.DailyReward || rewards.StarterPack);
        EXPECT_EQ(rewards.BattleReward.value().ChestId, "gold");
        // Stops the test here if chests are missing, as the lines below index into the list. The
        // empty x0 is dropped.
        ASSERT_EQ(rewards.Chests.size(), 2u);
        EXPECT_EQ(std::tie(rewards.Chests[0].ChestId, rewards.Chests[0].XP), std::tuple("x2", 10u));
        // A blank id is replaced by the key, x1, and a numeric gear amount is turned into text.
        EXPECT_EQ(std::tie(rewards.Chests[1].ChestId, rewards.Chests[1].Gear.at("g")), std::tuple("x1", "2"));
    }
}

TEST(Records, RoundQueriesAndEventsByName)
{
    // The actions of a are listed out of order, and key names and the type use mixed case.
    const auto round = FromJsonText<BattleRound>(R"({"round":[{"owner_id":"a","index":2},{"index":0},
            {"owner_id":"a","index":1,"events":[{"Phase":"Passive, After","TYPE":"heal","Origin":"Skill"}]}]})");
    const std::vector<BattleAction> mine = round.GetActions("a");
    ASSERT_EQ(mine.size(), 2u);
    // The action without an owner is not returned for an empty id.
    EXPECT_TRUE(round.GetActions("").empty());
    EXPECT_EQ(round.GetAction(-1).OwnerId, "");

    // Actions come back sorted by index, so the one with index 1 and its event is first.
    const RoundEvent& event = mine[0].Events.at(0);
    EXPECT_EQ(event.Origin, EEffectOrigin::Skill);
    // A clone does not carry the origin over, and the serialized form below leaves it out.
    EXPECT_EQ(event.Clone().Origin, EEffectOrigin::Unknown);
    EXPECT_EQ(WriteJson(event.Serialize()),
        R"({"phase":"Passive, After","type":"Heal","source":"Unknown","target":"Unknown","value":0.0,"factor":1.0})");
}

TEST(Records, AnInvitationCarriesBattleDataAndABadOneIsInvalid)
{
    const BattleData sent(EBattleMode::ARDuo, "room", BattleData::TextMap{{"stage", "2"}});
    BattleData::TextMap entries;
    // The exported map must be enough to rebuild an equal object.
    sent.ExportTo(entries);
    EXPECT_EQ(entries.at("mode"), "ARDuo");
    EXPECT_EQ(BattleData(entries), sent);
    EXPECT_TRUE(sent.IsValid());

    // Each round spoils one entry of a good map, so any single fault makes the data invalid
    // without an exception. Mode names are case-sensitive.
    for (const auto& [key, bad] : {std::pair("mode", "arduo"), {"match_id", " "}, {"battle_data", "{"}}) {
        BattleData::TextMap broken = entries;
        broken[key] = bad;
        EXPECT_FALSE(BattleData(broken).IsValid()) << key;
    }
}

TEST(BattleSettings, TheClientVersionIsItsDigits)
{
    // Digits are joined and the rest is skipped, so "2.0b7" gives 207. Text without digits, or a
    // number too large for 32 bits, gives 0.
    for (const auto& [text, number] : {std::pair("1.4.12", 1412u), {"2.0b7", 207u}, {"beta", 0u}, {"4294967296", 0u}})
        EXPECT_EQ(BattleSettings::GetClientVersion(text), number);
}

} // namespace
} // namespace Skarn
