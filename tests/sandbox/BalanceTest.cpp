/*
 * Plays simulated dungeon battles on the shipped content tables and holds their tuning to expected
 * win rates and prices. The fixture flattens all stages into one list of levels, and WinRate sets
 * three starter heroes against one level's enemies a hundred times, with both sides blessed as
 * bots. One Dice with a fixed start serves each call, so a rate repeats from run to run and moves
 * when the tables or the rules do. The tests compare those rates for chosen players, or walk the
 * list to see that rewards cover the level-ups.
 */
#include "data/player/ConsumablesObject.h"
#include "data/tables/ContentTables.h"
#include "engine/Assets.h"
#include "sandbox/battle/rules/BattleSide.h"
#include "sandbox/battle/rules/RoundRules.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

/// Someone who plays with three of the heroes that every account starts with.
struct Player {
    int level = 1;
    /// Of the weapon and the armour that each hero wears; empty for none.
    std::string gearRarity = {};
    // Becomes both ends of the heroes' accuracy range, whereas the enemy's range comes from the
    // level.
    float accuracy = 0.7f;
    bool usesSuperSkills = true;
};

class Balance : public testing::Test {
protected:
    // Keeps the order of the tables, so an index counts levels across stages, which Advised
    // depends on.
    Balance()
    {
        for (const StageData& stage : tables.DungeonsSettings().stages)
            levels.insert(levels.end(), stage.levels.begin(), stage.levels.end());
    }

    /// In percent.
    int WinRate(const Player& player, const LevelData& level) const
    {
        // Stays empty for a player without gear; "common" gives weapon_01_common and
        // armor_02_common to all three heroes.
        std::map<int, std::string> gear;
        if (!player.gearRarity.empty())
            gear = {{0, "weapon_01_" + player.gearRarity}, {1, "armor_02_" + player.gearRarity}};
        BattleSide heroes{"heroes"};
        BattleSide bot{"bot"};
        for (const char* id : {"chev_01", "mage_01", "orc_01"})
            heroes.Reserve.push_back(Combatant::Create(tables, id, player.level, gear));
        for (const std::string& id : level.encounter.enemies)
            bot.Reserve.push_back(Combatant::Create(tables, id, level.encounter.enemyLevel));
        // INT_MAX puts the super skill out of reach; otherwise the figure stays as Create set it.
        for (Combatant& hero : heroes.Reserve)
            hero.SuperSkillEnergy = player.usesSuperSkills ? hero.SuperSkillEnergy : INT_MAX;

        Dice dice(1);
        // Out of exactly 100 battles, so the count of wins is already the percentage.
        int wins = 0;
        for (int battle = 0; battle < 100; ++battle)
            wins += Wins(heroes, {player.accuracy, player.accuracy}, bot, level.encounter.enemyBlessing, dice);
        return wins;
    }

    /// At the middle of the level's advised range, in the gear that its stage gives.
    Player Advised(std::size_t index) const
    {
        // Five levels share a stage: indexes 0 to 4 get no gear, 5 to 9 common, 10 to 14 rare.
        // From index 15 on, at() throws.
        constexpr std::array GearOfStage = {"", "common", "rare"};
        const Range range = levels[index].heroLevelRange;
        // The added 1 rounds the middle up, so a range of 1 to 4 gives level 3. Accuracy and super
        // skills keep their defaults.
        return {(range.min + range.max + 1) / 2, GearOfStage.at(index / 5)};
    }

    const ContentTables tables{Assets::ContentFolder()};
    std::vector<LevelData> levels;

private:
    using Accuracy = std::pair<float, float>;

    // Takes both sides by value, so wounds and losses from one battle don't carry over into the
    // next.
    bool Wins(BattleSide heroes, Accuracy heroAccuracy, BattleSide bot, Accuracy botAccuracy, Dice& dice) const
    {
        while (Ready(heroes, heroAccuracy, dice) && Ready(bot, botAccuracy, dice))
            RoundRules::Fight(heroes.Entry(), bot.Entry(), dice);
        return heroes.HasLivingFighter();
    }

    // Closes the side's previous round, then fills an empty place from the front of the reserve.
    // False means that the side can't field anybody, which ends the battle.
    bool Ready(BattleSide& side, Accuracy accuracy, Dice& dice) const
    {
        side.EndRound();
        if (!side.Fighter && (side.Reserve.empty() || !side.Enter(side.Reserve.front().FighterId)))
            return false;
        // Find's result is dereferenced at once, so every fighter that enters needs a blessing
        // entry in the tables.
        side.PrepareAsBot(*tables.FightersBlessing().Find(side.Fighter->FighterId), accuracy, dice);
        return true;
    }
};

TEST_F(Balance, ANewAccountWinsTheFirstLevelsAndNotTheLast)
{
    EXPECT_EQ(WinRate({.accuracy = 0}, levels[0]), 100);
    EXPECT_GE(WinRate({.accuracy = 0}, levels[1]), 90);
    EXPECT_GE(WinRate({.accuracy = 0.5f}, levels[2]), 80);
    for (std::size_t index = 9; index < levels.size(); ++index)
        EXPECT_LE(WinRate({.accuracy = 1}, levels[index]), 10) << "level " << index + 1;
}

TEST_F(Balance, EveryLevelIsWonAtItsAdvisedStrengthButNoBossForFree)
{
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const int rate = WinRate(Advised(index), levels[index]);
        EXPECT_GE(rate, 50) << "level " << index + 1;
        // For an ordinary level the upper limit of 100 can't fail; it is the bosses that must be
        // lost at least 5 times.
        EXPECT_LE(rate, levels[index].isBoss ? 95 : 100) << "level " << index + 1;
    }
}

// Keeps a running balance over the whole campaign: savings carry over to later levels, but neither
// currency may be below zero once a level's upgrades are paid.
TEST_F(Balance, WinningEachLevelTwicePaysForTheNextOnesAdvisedStrength)
{
    constexpr int TeamSize = 3;
    constexpr int StarterTier = 1;
    int coins = 0;
    int fragments = 0;
    int heroLevel = Advised(0).level;
    for (std::size_t index = 1; index < levels.size(); ++index) {
        const LevelEncounter& won = levels[index - 1].encounter;
        // Counts only the first chest, once and at its lowest coins, so the income is a cautious
        // estimate. Each level must therefore list at least one chest.
        coins += 2 * won.coins + tables.RewardsSettings().Find(won.chests.front())->loot.coins.min;
        fragments += 2 * won.fragments;
        while (heroLevel < Advised(index).level) {
            ++heroLevel;
            coins -= TeamSize * ConsumablesObject::GetLvlUpCoinsPrice(StarterTier, heroLevel).value();
            fragments -= ConsumablesObject::GetLvlUpFragmentCount(StarterTier, heroLevel).value();
        }
        EXPECT_GE(coins, 0) << "level " << index + 1;
        EXPECT_GE(fragments, 0) << "level " << index + 1;
    }
}

TEST_F(Balance, GearLevelsTapsAndSuperSkillsAllMatter)
{
    const std::size_t last = levels.size() - 1;
    const Player advised = Advised(last);
    // An advised rate of 70 sets the limit at 50. A rate under 20 would make it negative, which no
    // count of wins can meet.
    const int clearlyWorse = WinRate(advised, levels[last]) - 20;

    EXPECT_LE(WinRate({advised.level, ""}, levels[last]), clearlyWorse);
    EXPECT_LE(WinRate({advised.level - 5, advised.gearRarity}, levels[last]), clearlyWorse);
    EXPECT_LE(WinRate({advised.level, advised.gearRarity, 0.4f}, levels[last]), clearlyWorse);
    EXPECT_LE(WinRate({advised.level, advised.gearRarity, advised.accuracy, false}, levels[last]), clearlyWorse);
}

} // namespace
} // namespace Skarn
