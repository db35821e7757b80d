/*
 * Rolls a chest's coins, gear and fragments from the ranges in the tables, and credits a rolled
 * chest to an account. RollChest only reads the account, to learn the classes of its heroes; Grant
 * is the step that changes it. A chest names fragments by class and an account by fragment type,
 * and the classFragments table joins the two.
 */
#include "sandbox/accounts/Loot.h"

#include "core/helpers/MathHelpers.h"
#include "data/tables/ContentTables.h"
#include "sandbox/accounts/Account.h"

#include <set>

namespace Skarn::Loot {

ChestData RollChest(const ContentTables& tables, const std::string& chestId, const Account& account, Dice& dice)
{
    const ChestModelInfo* row = tables.RewardsSettings().Find(chestId);
    if (!row)
        throw std::invalid_argument("There is no chest " + chestId);
    const ChestLoot& loot = row->loot;

    ChestData chest{chestId};
    chest.SetCoins(dice.Roll(loot.coins.min, loot.coins.max));
    for (const RarityType rarity : loot.gear)
        ++chest.Gear[RollGear(tables, rarity, dice)];

    // A set, so that several heroes of one class give it no better chance.
    std::set<std::string> classes;
    for (const auto& [heroId, hero] : account.Heroes)
        classes.insert(tables.CharactersSettings().GetCasteName(heroId));
    // Draws without replacement: with fragmentKinds 3 and heroes of two classes, the chest ends
    // with two kinds. The test for empty also keeps the roll below from getting an upper bound of
    // -1.
    while (std::ssize(chest.Shards) < loot.fragmentKinds && !classes.empty()) {
        const auto drawn = std::next(classes.begin(), dice.Roll(0, static_cast<int>(classes.size()) - 1));
        chest.Shards[*drawn] = dice.Roll(loot.fragments.min, loot.fragments.max);
        classes.erase(drawn);
    }
    return chest;
}

std::string RollGear(const ContentTables& tables, RarityType rarity, Dice& dice)
{
    std::vector<std::string> ids;
    for (const GearModelInfo& gear : tables.GearsSettings().gears) {
        if (gear.rarityType == rarity)
            ids.push_back(gear.id);
    }
    return dice.Pick(ids);
}

void Grant(const ContentTables& tables, const ChestData& chest, Account& account)
{
    account.Coins = MathHelpers::SaturatingAdd(account.Coins, chest.Resource.Coins);
    for (const auto& [gearId, count] : chest.Gear)
        account.Gear[gearId] += count;
    for (const ClassFragmentInfo& row : tables.CharactersSettings().classFragments) {
        if (chest.Shards.contains(row.ClassId))
            account.Fragments.at(static_cast<std::size_t>(row.FragmentsType)) += chest.Shards.at(row.ClassId);
    }
}

} // namespace Skarn::Loot
