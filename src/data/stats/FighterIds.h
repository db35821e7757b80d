#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Skarn {

/// The words that serve as fighter classes.
namespace ArchetypeName {

inline constexpr const char* KNIGHTS = "chevs";
inline constexpr const char* MAGES = "mages";
inline constexpr const char* MECHANOIDS = "mechs";
inline constexpr const char* SUMMONERS = "summs";
inline constexpr const char* ELEMENTALS = "elems";
inline constexpr const char* ELVES = "elves";
inline constexpr const char* TITANS = "titans";
inline constexpr const char* ANYTYPE = "any";
inline constexpr const char* ORCS = "orcs";
inline constexpr const char* JINN = "jinn";
inline constexpr const char* BEASTS = "beasts";
inline constexpr const char* FALLEN = "fallen";
inline constexpr const char* VALKYRIES = "valkyries";
inline constexpr const char* SAMURAIS = "samurais";
inline constexpr const char* DEFENDERS = "defenders";
inline constexpr const char* RIDERS = "riders";
inline constexpr const char* SHADOWS = "shadows";
inline constexpr const char* ETERNALS = "eternals";
inline constexpr const char* ZARUZEDI = "zaruzedi";
inline constexpr const char* BOSSES = "bosses";

/// The playable classes, in the order they are shown.
std::vector<std::string> AsEnumerable();

} // namespace ArchetypeName

/// The rarity words of fighters.
namespace RarityNames {

inline constexpr const char* COMMON = "common";
inline constexpr const char* LEGEND = "legend";

} // namespace RarityNames

/// The fighters that code has reason to name. All ids are the keys of `FighterIdToArchetypeMap::Get`.
namespace FighterIds {

inline constexpr const char* KNIGHT01_ID = "chev_01";
inline constexpr const char* MAGE01_ID = "mage_01";
inline constexpr const char* TITAN05_ID = "titn_05";
inline constexpr const char* VORN_PROMO_BOT01_ID = "vorn_pbot_01";
inline constexpr const char* BOSS_01_DRAGON_ID = "boss_01_dragon";
inline constexpr const char* BOSS_01_DARKMASTER01_ID = "boss_01_darkmaster_01";

/// Dungeon levels spell the promo bot's id in full. This gives the id that the tables use, for either spelling.
std::string Canonical(std::string_view fighterId);

} // namespace FighterIds

namespace FighterIdToArchetypeMap {

std::map<std::string, std::string> Get();

} // namespace FighterIdToArchetypeMap
} // namespace Skarn
