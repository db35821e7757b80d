/*
 * Keeps ever smaller halvings of a frame and warps cut-outs from the one whose resolution suits
 * the requested step. Both sampling methods take the level and its adjusted map from Source, and
 * differ in the warp and in what they show beyond the edge.
 */
#include "vision/tracking/FramePyramid.h"

#include <opencv2/imgproc.hpp>

namespace Skarn {
namespace {

constexpr int SmallestSide = 64;
/// Bilinear sampling bears steps of up to this many pixels.
constexpr double LongestStep = 1.6;

} // namespace

FramePyramid::FramePyramid(const cv::Mat& grey)
    : m_levels{grey}
{
    while (std::min(m_levels.back().cols, m_levels.back().rows) >= 2 * SmallestSide) {
        cv::Mat half;
        cv::pyrDown(m_levels.back(), half);
        m_levels.push_back(half);
    }
}

cv::Mat FramePyramid::Sample(const Homography& toFrame, cv::Size size, double step) const
{
    const auto [level, toLevel] = Source(toFrame, step);
    cv::Mat result;
    cv::warpPerspective(level, result, toLevel, size, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return result;
}

cv::Mat FramePyramid::SampleAffine(const Homography& toFrame, cv::Size size, double step) const
{
    const auto [level, toLevel] = Source(toFrame, step);
    cv::Mat result;
    cv::warpAffine(level, result, toLevel.get_minor<2, 3>(0, 0), size, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
    return result;
}

std::pair<cv::Mat, Homography> FramePyramid::Source(const Homography& toFrame, double step) const
{
    std::size_t level = 0;
    double scale = 1;
    // A step of 4 shrinks to 2 and then 1, which selects the quarter-size level. The smallest
    // level serves any longer step.
    for (; step * scale > LongestStep && level + 1 < m_levels.size(); ++level)
        scale /= 2;
    // Applied from right to left. The half shifts turn pixel indices into centres and back;
    // scaling comes last because pyrDown centres pixel i on pixel 2i of the level above.
    return {m_levels[level], Scaling(scale, scale) * Shift(-0.5, -0.5) * toFrame * Shift(0.5, 0.5)};
}

} // namespace Skarn
