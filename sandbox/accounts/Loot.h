#pragma once

#include "data/records/ChestData.h"
#include "data/tables/GearTypes.h"
#include "sandbox/Dice.h"

namespace Skarn {

class ContentTables;
struct Account;

/// Draws what chests hold, and adds it to accounts.
namespace Loot {

/// The chest must be in the tables. Its fragments are of classes of which the account has a hero.
ChestData RollChest(const ContentTables& tables, const std::string& chestId, const Account& account, Dice& dice);
std::string RollGear(const ContentTables& tables, RarityType rarity, Dice& dice);

/// Adds the chest's coins, fragments and gear.
void Grant(const ContentTables& tables, const ChestData& chest, Account& account);

} // namespace Loot
} // namespace Skarn
