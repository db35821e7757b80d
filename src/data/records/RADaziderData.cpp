/*
 * Fills fighter records from payload maps, maps them to and from JSON, and gives their ranges as
 * whole numbers. The payload path, Deserialize, fills only part of the shared base, while the JSON
 * path of either record type runs through MapMembers.
 */
#include "data/records/RADaziderData.h"

#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"
#include "core/helpers/StringHelpers.h"

namespace Skarn {

bool FighterDataBase::IsValid() const
{
    return StringHelpers::IsValid(FighterId) && Health.IsValid() && Damage.IsValid();
}

// Only a missing id ends the read early. A missing health, damage or flag is skipped and its field
// keeps the value it had; armor, level and gain are not read here.
void FighterDataBase::Deserialize(const Json& source)
{
    const Json* id = FindMember(source, "fighter_id");
    if (!id)
        return;
    FighterId = id->is_string() ? id->get<std::string>() : std::string();

    if (const Json* health = FindMember(source, "health"))
        Health.Deserialize(*health);
    if (const Json* damage = FindMember(source, "damage"))
        Damage.Deserialize(*damage);
    if (const Json* transformed = FindMember(source, "transformed"); transformed && transformed->is_boolean())
        Transformed = transformed->get<bool>();
}

// The caller chooses the member behind "transformed": the base passes Transformed, RADaziderData
// passes IsLegendary.
void FighterDataBase::MapMembers(JsonMapper& json, bool& transformed)
{
    json("fighter_id", FighterId);
    json("health", Health);
    json("damage", Damage);
    json("armor", Armor);
    json("level", Level);
    json("transformed", transformed);
    json("gain", BlessGain);
}

RADaziderData RADaziderData::FromDBO(const DatabaseObject& dbo)
{
    RADaziderData fighter;
    fighter.FighterId = dbo.GetString("fighter_id");
    return fighter;
}

int RADaziderData::HP() const
{
    return MathHelpers::RoundToInt(Health.MinValue);
}

int RADaziderData::MaxHP() const
{
    return MathHelpers::RoundToInt(Health.MaxValue);
}

int RADaziderData::MinDamage() const
{
    return MathHelpers::RoundToInt(Damage.MinValue);
}

int RADaziderData::MaxDamage() const
{
    return MathHelpers::RoundToInt(Damage.MaxValue);
}

int RADaziderData::MinArmor() const
{
    return Armor ? MathHelpers::RoundToInt(Armor->MinValue) : 0;
}

std::string RADaziderData::ToString() const
{
    return Format("{0,-15}. {1}/{2}HP; {3}-{4}DMG", FighterId, Health.MinValue, Health.MaxValue, Damage.MinValue,
        Damage.MaxValue);
}

void RADaziderData::MapJson(JsonMapper& json)
{
    // Clears the flag so that one from an earlier read cannot outlast a JSON form without
    // "transformed".
    if (json.IsReading())
        IsLegendary = false;
    MapMembers(json, IsLegendary);
    json("cooldown", Cooldown);
}

} // namespace Skarn
