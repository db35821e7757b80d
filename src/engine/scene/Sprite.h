#pragma once

#include <QColor>
#include <QVector3D>

namespace Skarn {

/// The cells of render/sprites.svg, row by row.
enum class SpriteShape {
    Glow,
    Dot,
    Spark,
    Star,
    Ring,
    Smoke,
    Arc,
    Shard,
    Plus,
    Flame,
    Rune,
    Bubble,
    Chevron,
    Flash,
    Beam,
    Shadow,
};

/// A see-through quad in world space, gathered anew for each picture.
struct Sprite {
    SpriteShape shape = SpriteShape::Glow;
    QVector3D centre;
    QVector3D right; ///< From the centre to the middle of the right edge.
    QVector3D up;
    QColor color;
    float additive = 0; ///< 0 covers what lies behind, 1 only adds light.
};

} // namespace Skarn
