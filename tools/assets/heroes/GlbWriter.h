#pragma once

#include "heroes/Clip.h"

namespace Skarn {

/// The figure as a binary glTF file: one mesh of at most two primitives, skinned when there are clips.
std::string EncodeGlb(const Figure& figure, const std::vector<Clip>& clips);

} // namespace Skarn
