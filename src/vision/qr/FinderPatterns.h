#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace Skarn {

/// One of the three nested squares in the corners of a QR code.
struct FinderPattern {
    static constexpr int Modules = 7;

    cv::Point2d centre;
    /// In pixels, measured along the rows and columns of the image.
    double size = 0;
    /// How many rows showed it.
    int sightings = 1;
};

/// The likeliest few in a black and white image.
std::vector<FinderPattern> FindFinderPatterns(const cv::Mat& binary);

} // namespace Skarn
