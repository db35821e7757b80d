#pragma once

#include "data/stats/FighterBaseData.h"

namespace Skarn {

/// What a table row takes from a fighter's definition in the game server's model.
class IFighterData {
public:
    virtual ~IFighterData() = default;

    virtual std::string FighterId() const = 0;
    virtual std::string Archetype() const = 0;
    virtual int Tier() const = 0;
    virtual std::string Rarity() const = 0;
    virtual MinMax HealthBase() const = 0;
    virtual MinMax HealthMain() const = 0;
    virtual MinMax DamageBase() const = 0;
    virtual MinMax DamageMain() const = 0;
    virtual MinMax Armor() const = 0;
    virtual CritMeta CritInfo() const = 0;
    virtual bool IsLegendary() const = 0;
};

/// The fighter at level 1, without endurance and skills.
FighterBaseData MakeFighterBaseData(const IFighterData& definition);

} // namespace Skarn
