#pragma once

#include "vision/tracking/SearchSchedule.h"
#include "vision/tracking/TargetLibrary.h"

namespace Skarn {

struct Sighting {
    int picture;
    Quad corners;
};

/// Looks for every picture of the library outside the places that are taken. Features only propose places;
/// nothing is reported that the picture's own pixels do not confirm.
std::vector<Sighting> SearchTargets(
    const TargetLibrary& library, const FramePyramid& frame, const SearchView& view, std::vector<Quad> taken);

} // namespace Skarn
