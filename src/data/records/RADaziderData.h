#pragma once

#include "data/stats/MinMax.h"

namespace Skarn {

/// What every fighter record of a battle has.
struct FighterDataBase {
    std::string FighterId;
    /// The minimum is the health left, the maximum the full health.
    MinMaxData Health;
    MinMaxData Damage;
    std::optional<MinMaxData> Armor;
    int Level = 0;
    bool Transformed = false;
    float BlessGain = 0;

    bool IsValid() const;
    /// Reads id, health, damage and "transformed" from a payload map, and stops silently where one is missing.
    void Deserialize(const Json& source);
    void MapJson(JsonMapper& json) { MapMembers(json, Transformed); }

protected:
    void MapMembers(JsonMapper& json, bool& transformed);
};

/// A fighter as a running battle reports it. One that a message left out is not valid.
struct RADaziderData : FighterDataBase {
    int Cooldown = 0;
    /// This, not the base's member, is "transformed" in the JSON form.
    bool IsLegendary = false;

    static RADaziderData FromDBO(const DatabaseObject& dbo);

    int HP() const;
    int MaxHP() const;
    int MinDamage() const;
    int MaxDamage() const;
    int MinArmor() const;

    std::string ToString() const;
    void MapJson(JsonMapper& json);
};

} // namespace Skarn
