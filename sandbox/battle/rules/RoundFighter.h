#pragma once

#include "sandbox/battle/rules/Combatant.h"

namespace Skarn {

/// What one side brings to a round.
struct RoundEntry {
    std::string ParticipantId;
    Combatant* Fighter = nullptr;
    /// The blessing's factor on damage, from 1 to 2.
    float Gain = 1;
    bool UsesSuperSkill = false;
};

/// One side during a round: its entry, and what the round has done to it so far.
struct RoundFighter : RoundEntry {
    bool IsNegated = false;
    bool IsTransformed = false;
    /// Blessing and skills included.
    std::pair<float, float> Damage;
    int AttacksSinceSkill = 0;
    int DamageTakenSinceSkill = 0;
    int ActionCount = 0;
    /// The place among this side's actions of its latest skill strike; 0 before the first.
    int LastSkillAction = 0;

    explicit RoundFighter(const RoundEntry& entry);

    bool IsBoosted() const { return UsesSuperSkill && !IsNegated; }
    /// The skill that strikes after some ordinary attacks; null when there is none or it is negated.
    const CombatSkill* TimedSkill() const;
    std::pair<float, float> ValueOf(const CombatSkill& skill) const;
    /// The strength of an effect that works all the time, from skills and gear together.
    float Power(EEffectType type) const;
    EEffectOrigin OriginOf(EEffectType type) const;

    /// Both return by how much the health really changed.
    int Hurt(float amount);
    int Heal(float amount);

    RADaziderData ToRecord() const;
    ESkillState SkillState() const;
};

} // namespace Skarn
