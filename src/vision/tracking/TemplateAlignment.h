#pragma once

#include "vision/tracking/FramePyramid.h"
#include "vision/tracking/TargetTemplate.h"

#include <optional>

namespace Skarn {

struct Alignment {
    Quad corners;
    /// The share of the picture's patches inside the frame that were found where they belong.
    double agreement = 0;
    /// The same for the middle of the picture, where cards of one design differ.
    double middleAgreement = 0;
    int foundPatches = 0;
};

/// Corrects a guess that may be off by a twelfth of the picture's size, looking at the picture small.
std::optional<Alignment> AlignRoughly(const TargetTemplate& picture, const FramePyramid& frame, const Quad& guess);

/// Takes a rough alignment to a fraction of a pixel, looking ever closer for as long as the frame shows more detail.
/// It is always the picture itself that is compared with the frame, so following never drifts.
std::optional<Alignment> AlignFinely(const TargetTemplate& picture, const FramePyramid& frame, const Quad& rough);

} // namespace Skarn
