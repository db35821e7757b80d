/*
 * Generates the gear and booster ids from counts instead of listing them. The 16 bases in four
 * rarities make 64 gear ids.
 */
#include "data/tables/GearTypes.h"

#include <fmt/format.h>

namespace Skarn {

std::vector<std::string> GearIds::All()
{
    using namespace GearRarityNames;
    constexpr std::pair<const char*, int> BasesOfType[] = {
        {GearTypes::Weapon, 6}, {GearTypes::Armor, 4}, {GearTypes::Talisman, 2}, {GearTypes::Boost, 4}};

    std::vector<std::string> ids;
    for (const auto& [type, bases] : BasesOfType) {
        for (int number = 1; number <= bases; ++number) {
            // Rarity varies fastest: `weapon_01_common`, `weapon_01_rare` and so on, up to
            // `boost_04_legendary`.
            for (const char* rarity : {COMMON, RARE, EPIC, LEGENDARY})
                ids.push_back(fmt::format("{}_{:02}_{}", type, number, rarity));
        }
    }
    return ids;
}

std::vector<std::string> BoosterIds::All()
{
    constexpr int BoosterCount = 12;
    std::vector<std::string> ids;
    // These ids have no rarity ending, which tells `boost_01` from the gear piece
    // `boost_01_common`.
    for (int number = 1; number <= BoosterCount; ++number)
        ids.push_back(fmt::format("boost_{:02}", number));
    return ids;
}

} // namespace Skarn
