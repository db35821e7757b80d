#pragma once

#include <QPointF>
#include <QQuaternion>
#include <QSize>
#include <QVector3D>

#include <array>

namespace Skarn {

/// A picture's corners in a frame: top left, then clockwise. The frame's own top left corner is (0, 0).
using TargetCorners = std::array<QPointF, 4>;

/// Where a picture lies before a camera that looks along -Z with Y up, measured in widths of the picture.
/// The picture's origin is its centre; its X points to its right edge, Y out of the paper, Z to its bottom edge.
struct TargetPose {
    QVector3D position;
    QQuaternion rotation;
};

/// The vertical field of view, in degrees, of the lens that poses are computed for.
float VerticalFieldOfView(QSize frameSize);

TargetPose PoseFromCorners(const TargetCorners& corners, double heightOverWidth, QSize frameSize);

} // namespace Skarn
