/*
 * Builds a gear record from an id: type and rarity come from the gear table, the counts unchanged
 * from the caller.
 */
#include "screens/shared/gear/GearItemData.h"

#include "data/tables/SkarnSettings.h"

namespace Skarn {

GearItemData GearItemData::Of(const std::string& gearId, int count, int used)
{
    const GearsSettings& gears = SkarnSettings::Instance()->GearsSettings();
    return {gearId, gears.GetGearTypeByGearId(gearId), gears.GetRarityType(gearId), count, used};
}

} // namespace Skarn
