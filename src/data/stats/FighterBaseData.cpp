/*
 * Computes a fighter's statistics at a level from a table row and its gear. The constructor copies
 * the row, scales health, damage and skills to the level, and then applies the gear effects one by
 * one to the scaled values. Rounding happens at each step and not once at the end, so reordering
 * the steps can change the result.
 */
#include "data/stats/FighterBaseData.h"

#include "core/helpers/MathHelpers.h"
#include "data/stats/UpgradeSettings.h"

#include <algorithm>

// The game server computes the same numbers, so the width of every step here is part of the protocol.

namespace Skarn {
namespace {

constexpr int FirstScaledLevel = 2;
constexpr float LegendaryBoost = 1.25f;
constexpr float MaxEndurance = 100;
constexpr float Percent = 100;

MinMaxMeta MapBounds(const MinMaxMeta& range, const auto& map)
{
    return {map(range.MinValue), map(range.MaxValue), range.IsAbsolute};
}

// An absolute 8 becomes 10 and a relative 0.2 becomes 0.25, but a relative 1.2 becomes 1.25, since
// only its 0.2 is multiplied.
MinMaxMeta Boosted(const MinMaxMeta& value)
{
    // Of a factor above 1, only the gain is raised.
    return MapBounds(value, [&](float bound) {
        return !value.IsAbsolute && bound > 1 ? (bound - 1) * LegendaryBoost + 1 : bound * LegendaryBoost;
    });
}

} // namespace

FighterBaseData::FighterBaseData(const FighterBaseData& row, int level, const std::vector<GearBaseData>& gears)
    : FighterBaseData(row)
{
    const auto atLevel = [level](float bound) { return LevelUpParam(level, bound); };
    Health = level < FirstScaledLevel ? HealthBase : MapBounds(HealthMain, atLevel);
    Damage = level < FirstScaledLevel ? DamageBase : MapBounds(DamageMain, atLevel);
    SkillInfo = LevelUpSkills(level, row.SkillInfo);

    const auto isBooster = [](const GearBaseData& gear) { return gear.GearId == GearBaseData::LegendaryBoosterId; };
    // Searched before the loop, so the booster raises the other pieces wherever it stands in the
    // list, and a second one adds nothing.
    const bool hasBooster = std::ranges::any_of(gears, isBooster);
    for (const GearBaseData& gear : gears) {
        if (isBooster(gear))
            continue;
        for (const SkillBaseInfo& skill : gear.SkillInfo)
            ApplyGearEffect(skill.Type, hasBooster ? Boosted(skill.RegularValue) : skill.RegularValue);
    }
}

// At level 2 the base is 0 / K1 + 1 = 1, so the growth is 1 and the value is merely rounded. The
// power is taken in double and narrowed to float before the multiplication.
float FighterBaseData::LevelUpParam(int lvl, float value)
{
    const UpgradeSettings& settings = UpgradeSettings::Get();
    const float base = static_cast<float>(lvl - FirstScaledLevel) / settings.FighterCoefficientK1 + 1;
    const auto growth = static_cast<float>(std::pow(double{base}, double{settings.FighterCoefficientK2}));
    return ModUp(growth * value);
}

// The rows come by value and are changed in place, which leaves the caller's table row as it was.
// Rows without Upgrade pass through unrounded.
std::vector<SkillBaseInfo> FighterBaseData::LevelUpSkills(int lvl, std::vector<SkillBaseInfo> rows)
{
    for (SkillBaseInfo& row : rows) {
        if (!row.Upgrade)
            continue;
        for (MinMaxMeta* value : {&row.RegularValue, &row.BoostedValue})
            *value =
                MapBounds(*value, [&](float bound) { return LevelUpSkillParam(bound, row, lvl, value->IsAbsolute); });
    }
    return rows;
}

// At level 1 the level term is 1 and the base is 1, so the value does not grow. Absolute values
// round to whole numbers, others to hundredths: 0.1234 becomes 0.12. The growth stays in double
// until the rounding.
float FighterBaseData::LevelUpSkillParam(float value, const SkillBaseInfo& row, int lvl, bool absolute)
{
    const double levelTerm = std::pow(static_cast<double>(lvl), double{row.SkillUpFactor});
    const double base = (levelTerm - 1) / UpgradingMeta::SkillCoefficientK1 + 1;
    const double grown = std::pow(base, double{UpgradingMeta::SkillCoefficientK2}) * value;
    if (absolute)
        return static_cast<float>(MathHelpers::RoundHalfEven(grown));
    return static_cast<float>(MathHelpers::RoundHalfEven(grown * Percent)) / Percent;
}

// Rounds to the nearest whole number, so 10.2 gives 10 and not 11.
float FighterBaseData::ModUp(float value)
{
    return static_cast<float>(MathHelpers::RoundHalfEven(value));
}

// DamageReplace holds a factor and HPMod a gain: 1.2 turns 100 damage into 120, while 0.1 turns
// 200 health into 220. Stamina and crit effects use the minimum alone, and other kinds change
// nothing.
void FighterBaseData::ApplyGearEffect(EEffectType type, const MinMaxMeta& value)
{
    switch (type) {
    case EEffectType::DamageReplace:
        Damage.MinValue = ModUp(Damage.MinValue * value.MinValue);
        Damage.MaxValue = ModUp(Damage.MaxValue * value.MaxValue);
        break;
    case EEffectType::HPMod:
        Health.MinValue = ModUp(Health.MinValue * (value.MinValue + 1));
        Health.MaxValue = ModUp(Health.MaxValue * (value.MaxValue + 1));
        Health.IsAbsolute = HealthMain.IsAbsolute;
        break;
    case EEffectType::StaminaMod:
        // Clamped after each piece, so order counts: from 90, +20 then -10 ends at 90, but -10
        // then +20 at 100.
        Endurance = MathHelpers::Clamp(Endurance + value.MinValue, 0.0f, MaxEndurance);
        break;
    case EEffectType::CritChanceMod:
        CritInfo.Chance += value.MinValue;
        break;
    case EEffectType::CritDamageMod:
        CritInfo.Gain += value.MinValue;
        break;
    case EEffectType::DefenceMod:
        Armor.MinValue += value.MinValue;
        Armor.MaxValue += value.MaxValue;
        break;
    default:
        break;
    }
}

} // namespace Skarn
