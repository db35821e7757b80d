#pragma once

#include "vision/Homography.h"

#include <vector>

namespace Skarn {

/// A grey frame at full, half, quarter... size, from which any part can be cut without aliasing. Cheap to copy.
class FramePyramid {
public:
    explicit FramePyramid(const cv::Mat& grey);

    const cv::Mat& Full() const { return m_levels.front(); }
    cv::Rect2d Bounds() const { return {{}, cv::Size2d(Full().size())}; }

    /// The image of the given size whose point p shows the frame's point toFrame(p).
    /// `step` is how many of the frame's pixels one of its pixels spans.
    cv::Mat Sample(const Homography& toFrame, cv::Size size, double step) const;
    /// The same, faster, for a map without perspective; black outside the frame.
    cv::Mat SampleAffine(const Homography& toFrame, cv::Size size, double step) const;

private:
    /// The level to sample, and the map from pixel centres to its pixel centres.
    std::pair<cv::Mat, Homography> Source(const Homography& toFrame, double step) const;

    std::vector<cv::Mat> m_levels;
};

} // namespace Skarn
