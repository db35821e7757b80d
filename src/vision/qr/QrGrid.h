#pragma once

#include "vision/qr/FinderPatterns.h"

#include <functional>

namespace Skarn {

/// Lays a grid over each likely triple of finder patterns, bends it until it sits on the modules, and hands `read`
/// clean, upright drawings of what it holds, until one is accepted. Copes with perspective, curved paper and blur.
/// Only drawings that the code's error correction confirms with a margin are handed on, the right way round.
void SampleQrGrids(
    const cv::Mat& grey, const std::vector<FinderPattern>& finders, const std::function<bool(const cv::Mat&)>& read);

} // namespace Skarn
