#pragma once

#include "heroes/Mesh.h"
#include "heroes/Statement.h"

namespace Skarn {

/// The colours at the start (bottom, root) and at the end (top, tip) of a shape.
struct Paint {
    QVector3D start;
    QVector3D end;
    bool glows = false;
};

/// The mesh of a shape statement (`ball`, `box`, `tube`...) at its `size`, not yet placed.
Mesh MakeShape(const Statement& shape, const Paint& paint, int joint);

} // namespace Skarn
