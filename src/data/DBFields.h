/*
 * Collects database key strings as constants, so that code reading and writing a field can share
 * one spelling. The first namespace holds the player's fields, the second the settings table with
 * its entries and their inner keys. The values are plain C strings, which is why the header needs
 * no includes.
 */
#pragma once

/// Keys of the player database object.
namespace Skarn::DBFields {

// As inline constants these can be included in many source files and still be one definition.
// Comparing two of them with == compares pointers, so compare through std::string or
// std::string_view.
inline constexpr const char* USER_ID = "user_id";
inline constexpr const char* DISPLAY_NAME = "display_name";
inline constexpr const char* ICON = "icon";
inline constexpr const char* CREATE_TIME = "create_time";
// The three rank keys are separate fields; writing one doesn't update the others.
inline constexpr const char* RANK = "rank";
inline constexpr const char* SOLO_RANK = "solo_rank";
inline constexpr const char* DUEL_RANK = "duel_rank";
inline constexpr const char* XP = "xp";
inline constexpr const char* WINS = "wins";
inline constexpr const char* LOSS = "loss";
inline constexpr const char* LEVEL = "level";
inline constexpr const char* CONSUMABLES = "consumables";
inline constexpr const char* COINS = "coins";
inline constexpr const char* FRAGMENTS = "fragments";
inline constexpr const char* UPGRADES = "upgrades";

} // namespace Skarn::DBFields

/// The settings table, its entries and the keys inside them.
namespace Skarn::SettingsDBFields {

inline constexpr const char* CONFIG_TABLE = "system";

// Entry names are matched as text, so changing a value here means changing the stored data as
// well.
inline constexpr const char* MAIN_CONFIG_KEY = "BattleSettings";
inline constexpr const char* PLAYER_CONFIG_KEY = "PlayerSetings";
inline constexpr const char* BOT_CONFIG_KEY = "AISettings";
// A separate entry from AISettings: the two strings address different data.
inline constexpr const char* NEW_BOT_CONFIG_KEY = "AISettings_110";
inline constexpr const char* SERVER_CONFIG_KEY = "ServerSettings";
inline constexpr const char* LOG_CONFIG_KEY = "LogSettings";
inline constexpr const char* FIGHTER_CONFIG_KEY = "FighterSettings";
inline constexpr const char* GEAR_CONFIG_KEY = "GearSettings";
inline constexpr const char* FIGHTERS_PRICE_TABLE_KEY = "FightersPriceTable";
inline constexpr const char* GEAR_UPGRADE_TABLE_KEY = "GearUpgradeTable";
inline constexpr const char* GEAR_UNBIND_PRICES_KEY = "GearUnbindPrices";
inline constexpr const char* GEAR_REFORGE_PRICES_KEY = "GearReforgePrices";
inline constexpr const char* ARMOR_CONFIG_KEY = "ArmorSettings";
inline constexpr const char* FRAGMENTS_CONFIG_KEY = "FragmentsSettings";
inline constexpr const char* UPGRADE_CONFIG_KEY = "UpgradeSettings";
inline constexpr const char* VERSIONS_KEY = "versions";

// The keys from here on are lower case, unlike most entry names above. Some, such as max_level,
// don't mention healing in their text, so they depend on the object they are looked up in.
inline constexpr const char* HEAL_CONFIG = "heal_cfg";
inline constexpr const char* MAX_HEAL_LEVEL = "max_level";
inline constexpr const char* MIN_HEAL_FACTOR = "min_factor";
inline constexpr const char* MAX_HEAL_FACTOR = "max_factor";
inline constexpr const char* MIN_HEAL_SUPPLT = "min_supp";
inline constexpr const char* AI_FIGHTERS = "ai_fighters";
inline constexpr const char* MAX_HEALS_CNT = "max_heals";
inline constexpr const char* DENY_SAME_FIGHTERS = "deny_same_fighters";

} // namespace Skarn::SettingsDBFields
