#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

enum class GearType { Undefined, Weapon, Armor, Talisman, Boost };
SKARN_ENUM_NAMES(GearType, Undefined, Weapon, Armor, Talisman, Boost);

enum class RarityType { Undefined, Common, Rare, Epic, Legendary };
SKARN_ENUM_NAMES(RarityType, Undefined, Common, Rare, Epic, Legendary);

/// The gear-type ids of a fighter's gear slots.
namespace GearTypes {
inline constexpr const char* Weapon = "weapon";
inline constexpr const char* Armor = "armor";
inline constexpr const char* Talisman = "talisman";
inline constexpr const char* Boost = "boost";
} // namespace GearTypes

/// The words with which gear ids end.
namespace GearRarityNames {
inline constexpr const char* COMMON = "common";
inline constexpr const char* RARE = "rare";
inline constexpr const char* EPIC = "epic";
inline constexpr const char* LEGENDARY = "legendary";
} // namespace GearRarityNames

namespace GearIds {
/// The ids that game and server share: every base, such as "weapon_01", in its four rarities from common up.
std::vector<std::string> All();
} // namespace GearIds

namespace BoosterIds {
inline constexpr const char* SKILL_BOOSTER = "boost_07";

/// "boost_01" to "boost_12".
std::vector<std::string> All();
} // namespace BoosterIds

} // namespace Skarn
