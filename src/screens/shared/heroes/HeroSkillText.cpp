/*
 * Turns skill values into display text and puts them into a skill's description, by way of a
 * describe function that callers may replace.
 */
#include "screens/shared/heroes/HeroSkillText.h"

#include "core/helpers/Format.h"

#include <cmath>

namespace Skarn {

std::string SkillParameterText(float low, float high, bool isAbsolute)
{
    constexpr float SameValueTolerance = 0.001f;
    const float factor = isAbsolute ? 1 : 100;
    // Scaling comes before the comparison, so 0.1 and 0.3 that are not absolute give "10% - 30%",
    // and equal bounds give one number.
    const float from = std::abs(low) * factor;
    const float to = std::abs(high) * factor;
    const auto text = [&](float value) { return fmt::format("{:.7g}{}", value, isAbsolute ? "" : "%"); };
    return std::abs(from - to) > SameValueTolerance ? text(from) + " - " + text(to) : text(to);
}

std::string GetSkillParameter(const MinMax& range)
{
    return SkillParameterText(range.MinValue > 0 ? range.MinValue : range.MaxValue,
        range.MaxValue > 0 ? range.MaxValue : range.MinValue, range.IsAbsolute);
}

std::string FillSkillText(
    const std::string& format, const std::vector<SkillBaseInfo>& skills, std::string (*describe)(const MinMax&))
{
    std::vector<FormatArg> values;
    // The outer loop runs over the value kinds: two upgradable skills A and B give A regular, B
    // regular, A boosted, B boosted.
    for (const auto value : {&SkillBaseInfo::RegularValue, &SkillBaseInfo::BoostedValue}) {
        for (const SkillBaseInfo& skill : skills) {
            if (skill.Upgrade)
                values.emplace_back(describe(skill.*value));
        }
    }
    return FormatList(format, values);
}

} // namespace Skarn
