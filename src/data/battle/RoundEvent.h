/*
 * Defines an effect caused by an action, and the enumerations that classify it. These come in two
 * sorts: flag sets, with powers of two and 0 for nothing set, named through SKARN_FLAG_NAMES; and
 * plain lists, with -1 as Unknown, named through SKARN_ENUM_NAMES. RoundEvent uses both, and its
 * MapJson covers all its fields.
 */
#pragma once

#include "core/helpers/JsonMapper.h"
#include "data/stats/EEffectType.h"

namespace Skarn {

// Unsigned, since After is 2147483648, more than a 32-bit int holds. Each phase has its own bit,
// so BeforeRound with Before is 4 + 536870912 = 536870916.
enum class EEffectPhase : std::uint32_t {
    Unknown = 0,
    Persistent = 1,
    Passive = 2,
    BeforeRound = 4,
    BeforeAction = 8,
    DuringRound = 16,
    AfterAction = 32,
    AfterRound = 64,
    Before = 1u << 29,
    During = 1u << 30,
    After = 1u << 31,
};
SKARN_FLAG_NAMES(EEffectPhase, Unknown, Persistent, Passive, BeforeRound, BeforeAction, DuringRound, AfterAction,
    AfterRound, Before, During, After);

enum class EEffectTarget : std::uint32_t {
    Unknown = 0,
    Self = 1,
    Enemy = 2,
    Boss = 4,
    Fighter = 1u << 29,
    Skill = 1u << 30,
    Gear = 1u << 31,
};
SKARN_FLAG_NAMES(EEffectTarget, Unknown, Self, Enemy, Boss, Fighter, Skill, Gear);

// 0 is no member here, hence the explicit Unknown that RoundEvent gives its field.
enum class EEffectOrigin { Unknown = -1, Skill = 1, Booster = 2, Fighter = 3, Gear = 4 };
SKARN_ENUM_NAMES(EEffectOrigin, Unknown, Skill, Booster, Fighter, Gear);

enum class EEffectOwner { Unknown = -1, Self = 1, Enemy = 2 };
SKARN_ENUM_NAMES(EEffectOwner, Unknown, Self, Enemy);

enum class EEffectGroup { Unknown = -1, Permanent = 1, Round = 2, Action = 3 };
SKARN_ENUM_NAMES(EEffectGroup, Unknown, Permanent, Round, Action);

enum class ESkillState { Unknown = -1, SkillDisabled = 1, SkillEnabled = 2, SkillNegated = 3 };
SKARN_ENUM_NAMES(ESkillState, Unknown, SkillDisabled, SkillEnabled, SkillNegated);

/// How an event is drawn.
enum class EEventEffects { None = 0, Text = 1, VFX = 2, Sound = 4 };
SKARN_FLAG_NAMES(EEventEffects, None, Text, VFX, Sound);

/// On which side an event is drawn.
enum class EEventSpawnType { None = 0, Self = 1, Target = 2 };
SKARN_FLAG_NAMES(EEventSpawnType, None, Self, Target);

/// One effect that an action caused.
struct RoundEvent {
    EEffectPhase Phase = EEffectPhase::Unknown;
    EEffectType Type = EEffectType::Unknown;
    EEffectOrigin Origin = EEffectOrigin::Unknown;
    EEffectOwner Source = EEffectOwner::Unknown;
    EEffectTarget Target = EEffectTarget::Unknown;
    float ValueOrigin = 0;
    float Value = 0;
    // Starts at 1, so that multiplying by an unset factor changes nothing.
    float Factor = 1;

    // Floats compare exactly, so an event holding a NaN differs even from its own copy.
    bool operator==(const RoundEvent&) const = default;
    /// A copy without the origin.
    RoundEvent Clone() const;
    /// The short form, with the enumerations by name.
    Json Serialize() const;
    void MapJson(JsonMapper& json);
};

} // namespace Skarn
