#pragma once

#include "heroes/Clip.h"
#include "heroes/Roster.h"

namespace Skarn {

/// The recipe's record with its colour names replaced by their values, for the model `models/<name>.glb`.
Json MakeRecord(const std::string& name, const Recipe& recipe);

/// Adds what follows from a hero's figure, motions and skills: its measures, hit times and timed effects.
Json MakeHeroRecord(const std::string& name, const Recipe& recipe, const Figure& figure, const std::vector<Clip>& clips,
    const std::vector<RosterSkill>& skills);

/// The name of the model of one of a hero's parts.
std::string PartModelName(const std::string& heroName, const std::string& partName);

} // namespace Skarn
