#pragma once

#include "data/stats/FighterBaseData.h"

namespace Skarn {

/// A skill value without its sign, such as "5", "20%" or "10% - 30%".
std::string SkillParameterText(float low, float high, bool isAbsolute);

/// As the hero pages write a range: a bound that is not positive gives way to the other.
std::string GetSkillParameter(const MinMax& range);

/// Fills a skill text with the regular and then the boosted values of the skills that grow with the level.
std::string FillSkillText(const std::string& format, const std::vector<SkillBaseInfo>& skills,
    std::string (*describe)(const MinMax&) = GetSkillParameter);

} // namespace Skarn
