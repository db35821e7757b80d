#pragma once

#include "heroes/Figure.h"
#include "heroes/Motion.h"

#include <QQuaternion>

namespace Skarn {

/// A joint's place relative to its parent.
struct JointPose {
    QVector3D translation;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};
};

struct Frame {
    float time = 0;
    std::vector<JointPose> joints;
};

/// A motion as one figure performs it, sampled into frames.
struct Clip {
    std::string name;
    Motion motion;
    std::vector<Frame> frames;
};

/// The clips that the figure's style names, `idle` first. A figure without a style has none.
std::vector<Clip> MakeClips(const Kit& kit, const Figure& figure);

/// The figure's mesh as it is in a frame.
Mesh PoseFigure(const Figure& figure, const Frame& frame);

} // namespace Skarn
