#include "vision/TargetPose.h"

#include <QGenericMatrix>
#include <QtMath>
#include <opencv2/calib3d.hpp>

namespace Skarn {
namespace {

/// Cameras do not tell their focal length. Phones and webcams see about 64 degrees along the frame's longer side.
double FocalLength(QSize frameSize)
{
    return 0.8 * std::max(frameSize.width(), frameSize.height());
}

} // namespace

float VerticalFieldOfView(QSize frameSize)
{
    return static_cast<float>(qRadiansToDegrees(2 * std::atan2(frameSize.height() / 2.0, FocalLength(frameSize))));
}

TargetPose PoseFromCorners(const TargetCorners& corners, double heightOverWidth, QSize frameSize)
{
    const double halfHeight = heightOverWidth / 2;
    const std::vector<cv::Point3d> onPaper{
        {-0.5, -halfHeight, 0}, {0.5, -halfHeight, 0}, {0.5, halfHeight, 0}, {-0.5, halfHeight, 0}};
    std::vector<cv::Point2d> inFrame;
    for (const QPointF& corner : corners)
        inFrame.emplace_back(corner.x(), corner.y());
    const double focal = FocalLength(frameSize);
    const cv::Matx33d lens(focal, 0, frameSize.width() / 2.0, 0, focal, frameSize.height() / 2.0, 0, 0, 1);

    cv::Vec3d turn;
    cv::Vec3d shift;
    cv::solvePnP(onPaper, inFrame, lens, cv::noArray(), turn, shift, false, cv::SOLVEPNP_ITERATIVE);
    cv::Matx33d rotation;
    cv::Rodrigues(turn, rotation);

    // The solver's camera looks along +Z with Y down, and its paper has Y down and Z into the table.
    const cv::Matx33d toCamera(1, 0, 0, 0, -1, 0, 0, 0, -1);
    const cv::Matx33d fromPicture(1, 0, 0, 0, 0, 1, 0, -1, 0);
    const cv::Matx33f basis = toCamera * rotation * fromPicture;
    const cv::Vec3f position = toCamera * shift;
    return {{position[0], position[1], position[2]}, QQuaternion::fromRotationMatrix(QMatrix3x3(basis.val))};
}

} // namespace Skarn
