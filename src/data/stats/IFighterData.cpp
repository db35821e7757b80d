/*
 * Flattens a fighter definition from the game server's model into a plain table row, reading each
 * property once through the interface.
 */
#include "data/stats/IFighterData.h"

namespace Skarn {

FighterBaseData MakeFighterBaseData(const IFighterData& definition)
{
    FighterBaseData row;
    row.FighterId = definition.FighterId();
    row.Archetype = definition.Archetype();
    row.Tier = definition.Tier();
    row.Rarity = definition.Rarity();
    row.HealthBase = MinMaxMeta(definition.HealthBase());
    row.HealthMain = MinMaxMeta(definition.HealthMain());
    row.DamageBase = MinMaxMeta(definition.DamageBase());
    row.DamageMain = MinMaxMeta(definition.DamageMain());
    row.Armor = MinMaxMeta(definition.Armor());
    row.CritInfo = definition.CritInfo();
    row.IsLegendary = definition.IsLegendary();
    // The current ranges start as copies of the base ranges, so both base ranges must be filled
    // before this point.
    row.Health = row.HealthBase;
    row.Damage = row.DamageBase;
    return row;
}

} // namespace Skarn
