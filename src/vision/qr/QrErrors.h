#pragma once

#include <opencv2/core.hpp>

#include <optional>

namespace Skarn {

/// How much of a code its error correction has to mend: the codes that one codeword's worth of damage can turn into
/// another are told apart only by how little mending they need.
struct QrErrors {
    /// Bits by which the better of the two copies of the format differs from the nearest valid format.
    int formatBits = 0;
    /// The wrong codewords of the worst block, as a share of what that block can correct.
    double worstBlockShare = 0;
};

/// Reads an upright square of modules, one pixel each and dark where zero, as a code's error correction reads it.
/// None when no block can be corrected at all or the square has no code's size.
std::optional<QrErrors> CountQrErrors(const cv::Mat& modules);

} // namespace Skarn
