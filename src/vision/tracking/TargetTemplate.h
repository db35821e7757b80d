#pragma once

#include "vision/Homography.h"

#include <functional>
#include <mutex>
#include <vector>

namespace Skarn {

/// A small square of a picture that is textured enough to be found again.
struct TemplatePatch {
    static constexpr int Side = 12;

    cv::Point topLeft;
    float strength;

    cv::Point2d Middle() const { return cv::Point2d(topLeft) + cv::Point2d(Side, Side) / 2; }
};

/// A picture at one size, prepared for alignment.
struct TemplateLevel {
    static constexpr int PatchSpacing = 6;

    cv::Mat_<float> image;
    std::vector<TemplatePatch> patches;
};

/// A picture at a ladder of sizes, each 1.4 times smaller than the one before. Safe to share between threads.
/// Its own coordinates make its longer side 1 long.
///
/// The picture is loaded again when a level of it is first prepared, and kept from then on: a deck holds many,
/// and few of them ever come before the camera.
class TargetTemplate {
public:
    /// Gives the picture, grey and at the size that it was learnt at. Anything else counts as a blank picture,
    /// which is never found.
    using Loader = std::function<cv::Mat()>;

    TargetTemplate(cv::Size size, Loader load);

    cv::Size2d Extent() const;
    Quad Corners() const { return CornersOf({{}, Extent()}); }

    /// The level whose longer side is nearest to this many pixels; level 0 is the largest.
    int LevelOfSize(double longerSide) const;
    /// Prepared on first use.
    const TemplateLevel& Level(int level) const;

private:
    struct LazyLevel {
        std::once_flag isPrepared;
        TemplateLevel level;
    };

    int LongerSide() const { return std::max(m_size.width, m_size.height); }
    const cv::Mat& Picture() const;

    cv::Size m_size;
    mutable Loader m_load;
    mutable std::once_flag m_isLoaded;
    mutable cv::Mat m_grey;
    mutable std::vector<LazyLevel> m_levels;
};

} // namespace Skarn
