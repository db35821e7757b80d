/*
 * Defines the keys by which sounds are requested. SoundSettings compares them with the keys in its
 * table rows to find a clip name, and SoundManager plays that clip.
 */
#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

enum class ESfxType {
    Click = 0,
    Hit = 1,
    ClickBack = 2,
    BlessPanelOut = 3,
    BlessPanelTap = 4,
    BlessPanelGiftSkill = 5,
    BlessPanelTimerTick = 6,
    BlessPanelRun = 7,
    BlessPanelFullEnergy = 8,
    BlessPanelFullDamage = 9,
    BlessPanelHit = 10,
    BlessPanelMiss = 11,
    ChestOpen = 12,
};
// Repeats the enumerators by name, so a new one belongs in both lists.
SKARN_ENUM_NAMES(ESfxType, Click, Hit, ClickBack, BlessPanelOut, BlessPanelTap, BlessPanelGiftSkill,
    BlessPanelTimerTick, BlessPanelRun, BlessPanelFullEnergy, BlessPanelFullDamage, BlessPanelHit, BlessPanelMiss,
    ChestOpen);

enum class ECharacterActionSfxType {
    // Lies outside the run from 0; a value-initialised key, as in SfxRow, is therefore Spawn and
    // not Unknown.
    Unknown = -1,
    Spawn = 0,
    Attack1 = 1,
    Attack2 = 2,
    Attack3 = 3,
    Death = 4,
    SuperSkill = 5,
    Custom = 6,
    SuperSkillActivate = 7,
    SuperSkillShort = 8,
};
SKARN_ENUM_NAMES(ECharacterActionSfxType, Unknown, Spawn, Attack1, Attack2, Attack3, Death, SuperSkill, Custom,
    SuperSkillActivate, SuperSkillShort);

enum class EBoosterActionSfxType { Spawn = 0 };
SKARN_ENUM_NAMES(EBoosterActionSfxType, Spawn);

} // namespace Skarn
