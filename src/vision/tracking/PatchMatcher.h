#pragma once

#include "vision/tracking/TargetTemplate.h"

#include <optional>

namespace Skarn {

struct PatchMatch {
    cv::Point2d offset;
    /// How well the offset is known in each direction; 1 in the best one.
    cv::Matx22d certainty;
    /// The correlation, up to 1.
    float likeness;
};

/// Finds patches of a picture in an image that shows nearly the same, whatever its brightness and contrast.
class PatchMatcher {
public:
    /// The image must reach this much further than `radius` beyond every place asked about.
    static constexpr int ExtraMargin = 2;

    PatchMatcher(const cv::Mat& grey, int radius);

    /// Where, to a fraction of a pixel, the patch lies relative to `expectedTopLeft`.
    std::optional<PatchMatch> Find(
        const cv::Mat_<float>& picture, const TemplatePatch& patch, cv::Point expectedTopLeft) const;

private:
    cv::Mat_<float> m_image;
    int m_radius;
};

} // namespace Skarn
