/*
 * Plane geometry for the tracker: builds homographies, maps points and quads through them, and
 * tests the quads that come out. The tests share one signed cross product, whose sign depends on
 * the corners running clockwise with y pointing down.
 */
#include "vision/Homography.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Skarn {
namespace {

/// Positive when the point lies to the right of the quad's side.
double SideOf(const Quad& quad, std::size_t side, cv::Point2d point)
{
    // For the side from (0, 0) to (10, 0) and the point (5, 5) this is 10 * 5 - 0 * 5 = 50: inside
    // a clockwise quad is positive.
    return (quad[(side + 1) % quad.size()] - quad[side]).cross(point - quad[side]);
}

} // namespace

Homography Scaling(double x, double y)
{
    return {x, 0, 0, 0, y, 0, 0, 0, 1};
}

Homography Shift(double x, double y)
{
    return {1, 0, x, 0, 1, y, 0, 0, 1};
}

Homography Between(const Quad& from, const Quad& to)
{
    // OpenCV takes these points as floats, so the corners lose their double precision here.
    const std::vector<cv::Point2f> source(from.begin(), from.end());
    const std::vector<cv::Point2f> destination(to.begin(), to.end());
    return cv::getPerspectiveTransform(source, destination);
}

cv::Point2d Apply(const Homography& homography, cv::Point2d point)
{
    const cv::Vec3d mapped = homography * cv::Vec3d(point.x, point.y, 1);
    // The division makes the perspective. A point on the horizon has a third component of 0 and
    // maps to no finite place.
    return {mapped[0] / mapped[2], mapped[1] / mapped[2]};
}

Quad Apply(const Homography& homography, const Quad& quad)
{
    Quad result;
    std::ranges::transform(quad, result.begin(), [&](cv::Point2d corner) { return Apply(homography, corner); });
    return result;
}

Quad CornersOf(const cv::Rect2d& rectangle)
{
    return {rectangle.tl(), {rectangle.br().x, rectangle.y}, rectangle.br(), {rectangle.x, rectangle.br().y}};
}

cv::Point2d Centre(const Quad& quad)
{
    // The mean of the corners, which under perspective is not where the middle of the sheet
    // appears.
    return (quad[0] + quad[1] + quad[2] + quad[3]) / 4;
}

double Area(const Quad& quad)
{
    // Half the cross product of the diagonals: for 4 by 2 they are (4, 2) and (-4, 2), giving 16 /
    // 2 = 8.
    return std::abs((quad[2] - quad[0]).cross(quad[3] - quad[1])) / 2;
}

bool IsFrontView(const Quad& quad)
{
    for (std::size_t side = 0; side < quad.size(); ++side) {
        const double turn = SideOf(quad, side, quad[(side + 2) % quad.size()]);
        // Zero means three corners in line and a negative value a dent or a mirrored quad. Corners
        // that Apply sent to infinity fail too.
        if (!std::isfinite(turn) || turn <= 0)
            return false;
    }
    return true;
}

bool Contains(const Quad& frontView, cv::Point2d point)
{
    for (std::size_t side = 0; side < frontView.size(); ++side) {
        // Points on an edge count as inside. A counterclockwise quad would turn the answer round.
        if (SideOf(frontView, side, point) < 0)
            return false;
    }
    return true;
}

} // namespace Skarn
