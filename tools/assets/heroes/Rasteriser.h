#pragma once

#include "heroes/Mesh.h"

#include <QImage>

namespace Skarn {

/// An orthographic look at a mesh.
struct Shot {
    /// From the mesh's space to the camera's, which looks along -Z.
    QMatrix4x4 view;
    /// The square of the camera's XY plane that fills the picture.
    QVector2D centre;
    float span = 1;
    int pixels = 256;
    /// Linear RGB.
    QVector3D rimColor{1, 1, 1};
};

/// Draws a mesh on a transparent ground, anti-aliased, with a shadow-casting key light, a rim light and ink lines.
QImage Render(const Mesh& mesh, const Shot& shot);

} // namespace Skarn
