/*
 * Numbers the effect kinds and lists their names for lookup. The values are written out and run
 * from 1 to 36 without a gap, with -1 for Unknown and no member for 0. FighterBaseData's gear step
 * acts on six of them and ignores the rest.
 */
#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

/// The kind of a skill row and of a battle effect.
enum class EEffectType {
    Unknown = -1,
    Heal = 1,
    Leech = 2,
    Regen = 3,
    Damage = 4,
    XDamage = 5,
    DmgMod = 6,
    Crit = 7,
    CritChance = 8,
    Block = 9,
    Revive = 10,
    DamageReplace = 11,
    DamageCut = 12,
    CurseDamage = 13,
    FireDamage = 14,
    Reflect = 15,
    Return = 16,
    Evade = 17,
    HPMod = 18,
    StaminaMod = 19,
    BoostMod = 20,
    RawDamage = 21,
    ConstDamage = 22,
    EvilTwin = 23,
    ScaleMode = 24,
    SkillNegator = 25,
    ExtraDamage = 26,
    Explosion = 27,
    CritChanceMod = 28,
    CritDamageMod = 29,
    EffectMod = 30,
    DefenceMod = 31,
    HPDamage = 32,
    DmgSteal = 33,
    AccumDamage = 34,
    PiercingRawDamage = 35,
    CritDamageLeech = 36,
};
// Repeats the enumerators by name in the order of the enum, so a kind that is added, renamed or
// removed above has to be changed here as well.
SKARN_ENUM_NAMES(EEffectType, Unknown, Heal, Leech, Regen, Damage, XDamage, DmgMod, Crit, CritChance, Block, Revive,
    DamageReplace, DamageCut, CurseDamage, FireDamage, Reflect, Return, Evade, HPMod, StaminaMod, BoostMod, RawDamage,
    ConstDamage, EvilTwin, ScaleMode, SkillNegator, ExtraDamage, Explosion, CritChanceMod, CritDamageMod, EffectMod,
    DefenceMod, HPDamage, DmgSteal, AccumDamage, PiercingRawDamage, CritDamageLeech);

} // namespace Skarn
