/*
 * Gives each opponent that a level can show a typed value, and passes the same names to
 * `SKARN_ENUM_NAMES`. The member list therefore stands twice, in the enum and in the macro call,
 * and both copies hold the same members in the same order.
 */
#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

// clang-format off
/// The opponents that a dungeon level can show. A member's name is the character id it stands for.
enum class Fighters {
    // No member sets a number, so each takes its position: `Undefined` is 0, `chev_01` is 1 and
    // `mage_01` is 5. A member put in the middle shifts the number of every later one, while one
    // added at the end leaves the rest as they are. `titn_05` to `titn_08` stand after
    // `shadow_05`, apart from the first four.
    Undefined, chev_01, chev_02, chev_03, chev_04, mage_01, mage_02, mage_03, mage_04, summ_01, summ_02, summ_03,
    summ_04, elem_01, elem_02, elem_03, elem_04, mech_01, mech_02, mech_03, mech_04, elf_01, elf_02, elf_03, elf_04,
    jinn_01, jinn_02, jinn_03, jinn_04, orc_01, orc_02, orc_03, orc_04, beast_01, beast_02, beast_03, beast_04,
    fallen_01, fallen_02, fallen_03, fallen_04, titn_01, titn_02, titn_03, titn_04, valkyrie_01, valkyrie_02,
    valkyrie_03, valkyrie_04, valkyrie_05, eternal_01, eternal_02, eternal_03, eternal_04, eternal_05, samurai_01,
    samurai_02, samurai_03, samurai_04, samurai_05, defender_01, defender_02, defender_03, defender_04, defender_05,
    rider_01, rider_02, rider_03, rider_04, rider_05, shadow_01, shadow_02, shadow_03, shadow_04, shadow_05,
    titn_05, titn_06, titn_07, titn_08, vorn_promo_bot_01, boss_01_dragon, boss_01_darkmaster_01,
    boss_01_darkmaster_02, boss_01_darkmaster_03
};
// Repeats the enum's members, so a member added, renamed or removed above has to change here too.
SKARN_ENUM_NAMES(Fighters,
    Undefined, chev_01, chev_02, chev_03, chev_04, mage_01, mage_02, mage_03, mage_04, summ_01, summ_02, summ_03,
    summ_04, elem_01, elem_02, elem_03, elem_04, mech_01, mech_02, mech_03, mech_04, elf_01, elf_02, elf_03, elf_04,
    jinn_01, jinn_02, jinn_03, jinn_04, orc_01, orc_02, orc_03, orc_04, beast_01, beast_02, beast_03, beast_04,
    fallen_01, fallen_02, fallen_03, fallen_04, titn_01, titn_02, titn_03, titn_04, valkyrie_01, valkyrie_02,
    valkyrie_03, valkyrie_04, valkyrie_05, eternal_01, eternal_02, eternal_03, eternal_04, eternal_05, samurai_01,
    samurai_02, samurai_03, samurai_04, samurai_05, defender_01, defender_02, defender_03, defender_04, defender_05,
    rider_01, rider_02, rider_03, rider_04, rider_05, shadow_01, shadow_02, shadow_03, shadow_04, shadow_05,
    titn_05, titn_06, titn_07, titn_08, vorn_promo_bot_01, boss_01_dragon, boss_01_darkmaster_01,
    boss_01_darkmaster_02, boss_01_darkmaster_03);
// clang-format on

} // namespace Skarn
