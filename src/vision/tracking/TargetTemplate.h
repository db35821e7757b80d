#pragma once

#include "vision/Homography.h"
#include "vision/tracking/PackedPixels.h"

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
/// The picture is kept packed, since a deck holds many and the levels of only a few are ever prepared.
class TargetTemplate {
public:
    explicit TargetTemplate(const cv::Mat& grey);

    cv::Size2d Extent() const;
    Quad Corners() const { return CornersOf({{}, Extent()}); }

    /// The level whose longer side is nearest to this many pixels; level 0 is the largest.
    int LevelOfSize(double longerSide) const;
    /// Prepared on first use, since few of a deck's cards ever come before the camera.
    const TemplateLevel& Level(int level) const;

private:
    struct LazyLevel {
        std::once_flag isPrepared;
        TemplateLevel level;
    };

    int LongerSide() const { return std::max(m_grey.Size().width, m_grey.Size().height); }

    PackedPixels m_grey;
    mutable std::vector<LazyLevel> m_levels;
};

} // namespace Skarn
