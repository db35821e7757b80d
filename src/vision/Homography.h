#pragma once

#include <opencv2/core.hpp>

#include <array>

namespace Skarn {

/// Maps one plane to another. Throughout, an image's top left corner is (0, 0) and its first pixel's centre (0.5, 0.5).
using Homography = cv::Matx33d;
/// Top left, then clockwise.
using Quad = std::array<cv::Point2d, 4>;

Homography Scaling(double x, double y);
Homography Shift(double x, double y);
Homography Between(const Quad& from, const Quad& to);

cv::Point2d Apply(const Homography& homography, cv::Point2d point);
Quad Apply(const Homography& homography, const Quad& quad);

Quad CornersOf(const cv::Rect2d& rectangle);
cv::Point2d Centre(const Quad& quad);
double Area(const Quad& quad);
/// Convex and clockwise, as the front of a sheet of paper always is.
bool IsFrontView(const Quad& quad);
bool Contains(const Quad& frontView, cv::Point2d point);

} // namespace Skarn
