#pragma once

#include "engine/scene/Sprite.h"

#include <QByteArray>
#include <QColor>
#include <QVector3D>

#include <optional>
#include <vector>

namespace Skarn {

/// The bounds of a value that each particle draws at its birth.
struct ParticleRange {
    float min = 0;
    float max = 0;
};

/// Values spread evenly over a particle's life.
struct LifeRamp {
    float At(float progress) const;

    std::vector<float> values{1};
};

/// One stream of like particles. docs/content.md describes the members.
struct EmitterRecipe {
    enum class Shape { Sphere, Ring, Disc };
    enum class Facing { Camera, Velocity, Ground, Upright };

    SpriteShape sprite = SpriteShape::Glow;
    Facing facing = Facing::Camera;
    std::optional<QColor> color; ///< The system's start colour when absent.
    float additive = 1;

    float delay = 0;
    int burst = 0;
    float rate = 0;
    float duration = 0;

    Shape shape = Shape::Sphere;
    float radius = 0;
    QVector3D offset;
    QVector3D travel;

    ParticleRange life{1, 1};
    ParticleRange speed;
    QVector3D velocity;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;

    ParticleRange size{1, 1};
    float stretch = 1;
    ParticleRange rotation;
    ParticleRange spin;
    LifeRamp sizeOverLife;
    LifeRamp alphaOverLife{{1, 1, 0}};
};

/// A particle effect as a designer writes it.
struct ParticleRecipe {
    /// Throws std::exception for text that is not a recipe.
    static ParticleRecipe Parse(const QByteArray& json);

    bool loop = false;
    QColor color = Qt::white;
    std::vector<EmitterRecipe> emitters;
};

} // namespace Skarn
