#pragma once

#include "vision/TargetPose.h"

#include <QImage>

#include <vector>

namespace Skarn {

constexpr QSize StagedFrameSize(1280, 720);

/// A printed picture before the camera.
struct StagedCard {
    QImage picture;
    QPointF centre{640, 360};
    /// How long its longer side would look, in pixels, if it faced the camera.
    double length = 400;
    /// Degrees clockwise on the table.
    double turn = 0;
    /// Degrees by which the table leans away from the line of sight, and the direction on screen in which it does.
    double tilt = 0;
    double tiltDirection = 0;
    /// The share hidden by a hand, which comes over the top edge (0), the right (1), the bottom (2) or the left (3).
    double covered = 0;
    int coveredSide = 0;

    TargetPose Pose() const;
    TargetCorners Corners() const;
};

/// What a poor camera and poor light do to a picture.
struct CameraFlaws {
    /// The lens's blur, as a standard deviation in pixels.
    double blur = 0.6;
    /// The length of the streak that shaking leaves.
    int shake = 0;
    /// The sensor's noise, as a standard deviation in grey levels.
    double noise = 2;
    /// The light at the frame's left and right edges, 1 being full.
    double lightAtLeft = 1;
    double lightAtRight = 1;
    /// What is left of the light in a shadow whose edge crosses the middle of the frame.
    double shadow = 1;
};

/// What a camera sees of cards that lie on a background. The seed decides the noise.
QImage Photograph(
    const QImage& background, const std::vector<StagedCard>& cards, const CameraFlaws& flaws = {}, unsigned seed = 0);

/// Overlapping shapes, lines and letters of every size.
QImage Clutter(QSize size, unsigned seed);

/// A picture of clutter inside a border that all such cards share.
QImage ClutterCard(unsigned seed);

/// No, one or two cards on a wooden table, as a seated player's phone sees them.
QImage CardsOnTable(const std::vector<QImage>& pictures);

} // namespace Skarn
