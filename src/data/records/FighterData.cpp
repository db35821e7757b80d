/*
 * Maps fighters and their gear to JSON in two forms that share the progress keys and differ in
 * "gear": a nested object in one, the text of the bare slot map in the other.
 */
#include "data/records/FighterData.h"

namespace Skarn {

void GearPieceData::MapJson(JsonMapper& json)
{
    json("gear_type", GearType);
    json("slot", SlotId);
    json("gear_id", GearId);
    json("remove_cost", RemoveCost);
}

FighterGearData::FighterGearData(std::string_view gearRawData)
{
    // The text holds the slots directly, without the "GearSlots" key that `MapJson` uses.
    ReadJson(ParseJson(gearRawData), GearSlots);
}

GearPieceData FighterGearData::operator[](int slot) const
{
    // Returns a copy, so changing the result does not alter the slot.
    return GearSlots.contains(slot) ? GearSlots.at(slot) : GearPieceData();
}

void FighterGearData::MapJson(JsonMapper& json)
{
    json("GearSlots", GearSlots);
}

void FighterData::MapProgress(JsonMapper& json)
{
    json("fighter_id", FighterId);
    json("level", Level);
    json("xp_gain", XPEarned);
    json("total_xp", XPNext);
}

void FighterData::MapJson(JsonMapper& json)
{
    MapProgress(json);
    json("gear", Gear);
}

void FighterDataOverrided::MapJson(JsonMapper& json)
{
    MapProgress(json);
    json.AsText("gear", Gear.GearSlots);
}

} // namespace Skarn
