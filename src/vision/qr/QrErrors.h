#pragma once

#include <opencv2/core.hpp>

#include <optional>

namespace Skarn {

/// How much of a code its error correction has to mend. A reading that needs the whole of a block's correction may be
/// a misreading that it mended into another text; the less it needs, the less likely that is.
struct QrErrors {
    /// Bits by which the better of the two copies of the format differs from the nearest valid format.
    int formatBits = 0;
    /// How many more wrong codewords the block with the fewest to spare could have corrected.
    int leastSpare = 0;
    /// The base-10 logarithm of the chance that random modules would have passed for a code with as little mending.
    double log10Chance = 0;
};

/// Reads an upright square of modules, one pixel each and dark where zero, as a code's error correction reads it.
/// None when no block can be corrected at all or the square has no code's size.
std::optional<QrErrors> CountQrErrors(const cv::Mat& modules);

} // namespace Skarn
