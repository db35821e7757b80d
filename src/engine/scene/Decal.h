/*
 * Adds one sprite to the frame, spanned by the object's X and Z axes at the given radius.
 */
#pragma once

#include "engine/scene/SceneFrame.h"
#include "engine/scene/Stage.h"

namespace Skarn {

/// A glowing mark on its object's XZ plane.
class Decal final : public SceneElement {
public:
    Decal(SpriteShape shape, float radius)
        : m_shape(shape)
        , m_radius(radius)
    {
    }

    QColor color = Qt::white;

private:
    void AddTo(SceneFrame& frame) const override
    {
        constexpr float additive = 0.5f;
        const QMatrix4x4 world = Object().WorldMatrix();
        // mapVector leaves out the translation but keeps rotation and scale, so a scaled object
        // scales its mark.
        frame.sprites.push_back({m_shape, Object().Position(), world.mapVector({m_radius, 0, 0}),
            world.mapVector({0, 0, m_radius}), color, additive});
    }

    SpriteShape m_shape;
    float m_radius;
};

} // namespace Skarn
