/*
 * Answers what a fighter's skills and gear are worth during one round and applies changes to its
 * health. Negation switches off the skills in these answers, while gear keeps working. Health is
 * changed on the Combatant behind the entry, so it carries over to later rounds; the counters here
 * last one round.
 */
#include "sandbox/battle/rules/RoundFighter.h"

#include "core/helpers/MathHelpers.h"

namespace Skarn {

RoundFighter::RoundFighter(const RoundEntry& entry)
    : RoundEntry(entry)
    , Damage(entry.Fighter->Damage)
{
    // BoostMod enlarges only the part above 1: a gain of 1.5 with 0.2 becomes 1.6, and an
    // unblessed 1 stays 1.
    Gain = 1 + (Gain - 1) * (1 + Fighter->GearEffect(EEffectType::BoostMod));
}

const CombatSkill* RoundFighter::TimedSkill() const
{
    // Cooldown serves as the test, so this finds the first skill whose cooldown is not 0.
    const auto found = std::ranges::find_if(Fighter->Skills, &CombatSkill::Cooldown);
    return IsNegated || found == Fighter->Skills.end() ? nullptr : &*found;
}

std::pair<float, float> RoundFighter::ValueOf(const CombatSkill& skill) const
{
    const auto [min, max] = IsBoosted() ? skill.Boosted : skill.Regular;
    const float scale = 1 + Fighter->GearEffect(EEffectType::EffectMod);
    return {min * scale, max * scale};
}

float RoundFighter::Power(EEffectType type) const
{
    // Gear and skills add up, with a skill counted at its upper bound. EffectMod scales the skill
    // values through ValueOf but not the gear's share.
    float power = Fighter->GearEffect(type);
    for (const CombatSkill& skill : Fighter->Skills) {
        if (skill.Type == type && !IsNegated)
            power += ValueOf(skill).second;
    }
    return power;
}

EEffectOrigin RoundFighter::OriginOf(EEffectType type) const
{
    // When both a working skill and gear give the effect, the skill is named as its origin.
    if (std::ranges::count(Fighter->Skills, type, &CombatSkill::Type) > 0 && !IsNegated)
        return EEffectOrigin::Skill;
    return Fighter->GearEffects.contains(type) ? EEffectOrigin::Gear : EEffectOrigin::Fighter;
}

int RoundFighter::Hurt(float amount)
{
    // Health never drops below 0 through a blow: 30 damage on 12 health returns 12, and only those
    // 12 count towards DamageTakenSinceSkill.
    const int lost = std::min(MathHelpers::RoundToInt(amount), Fighter->Health);
    Fighter->Health -= lost;
    DamageTakenSinceSkill += lost;
    return lost;
}

int RoundFighter::Heal(float amount)
{
    const int gained = std::min(MathHelpers::RoundToInt(amount), Fighter->MaxHealth - Fighter->Health);
    Fighter->Health += gained;
    return gained;
}

RADaziderData RoundFighter::ToRecord() const
{
    RADaziderData record = Fighter->ToRecord();
    record.Damage = MinMaxData(std::round(Damage.first), std::round(Damage.second));
    record.BlessGain = Gain;
    record.IsLegendary = IsTransformed;
    // The client's countdown subtracts the place of the latest strike again.
    if (const CombatSkill* skill = TimedSkill())
        record.Cooldown = LastSkillAction + skill->Cooldown;
    return record;
}

ESkillState RoundFighter::SkillState() const
{
    if (IsNegated)
        return ESkillState::SkillNegated;
    return UsesSuperSkill ? ESkillState::SkillEnabled : ESkillState::SkillDisabled;
}

} // namespace Skarn
