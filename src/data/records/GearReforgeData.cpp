/*
 * Builds the reforge chain from a piece count per kind and the order of rarities, giving 16 pieces
 * with three steps each, or 48 entries.
 */
#include "data/records/GearReforgeData.h"

#include "core/helpers/Format.h"

namespace Skarn {

std::map<std::string, std::string> GearReforgeData::Get()
{
    constexpr std::pair<const char*, int> kinds[] = {{"weapon", 6}, {"armor", 4}, {"talisman", 2}, {"boost", 4}};
    constexpr std::array rarities = {"common", "rare", "epic", "legendary"};

    std::map<std::string, std::string> chain;
    for (const auto& [kind, count] : kinds) {
        for (int number = 1; number <= count; ++number) {
            const std::string base = Format("{0}_{1:D2}_", kind, number);
            // Starts at 1 to pair each rarity with the one before: `weapon_01_common` leads to
            // `weapon_01_rare`.
            for (std::size_t next = 1; next < rarities.size(); ++next)
                chain[base + rarities[next - 1]] = base + rarities[next];
        }
    }
    return chain;
}

} // namespace Skarn
