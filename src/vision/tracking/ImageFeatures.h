#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Skarn {

using Descriptor = std::array<std::uint64_t, 4>;

/// A corner, with a description of its surroundings that does not change when the image is turned.
struct Feature {
    Descriptor descriptor;
    cv::Point2f position;
    /// The size of a pixel of the pyramid level that it was found in.
    float scale;
    /// In radians.
    float angle;
};

struct FeatureOptions {
    /// How much smaller each pyramid level is than the one before.
    double levelStep;
    /// The pyramid ends at images of this many pixels.
    int smallestArea;
    /// A corner is kept when it is the strongest within this many pixels, so dim regions get as many as bright ones.
    int spacing;
    std::function<bool(cv::Point2f)> isWanted;
};

std::vector<Feature> ExtractFeatures(const cv::Mat& grey, const FeatureOptions& options);

} // namespace Skarn
