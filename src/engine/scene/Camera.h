#pragma once

#include "engine/scene/Stage.h"

namespace Skarn {

/// Looks along its object's -Z, with +Y up. A stage is seen through its enabled camera of the highest depth.
class Camera final : public SceneElement {
public:
    /// The camera through which the world is seen, if any.
    static Camera* Main() { return Of(nullptr); }
    static Camera* Of(const Stage* stage);

    void LookAt(QVector3D target, QVector3D up = {0, 1, 0});

    /// Width over height of the view that this camera last filled.
    float Aspect() const { return m_aspect; }
    void SetAspect(float aspect) { m_aspect = aspect; }
    QMatrix4x4 Projection() const;

    int depth = 0;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 1;
    /// Vertical, in degrees.
    float fieldOfView = 35;
    /// A view narrower than this ratio opens the field of view, so that nothing is lost at the sides.
    float narrowestAspect = 0;
    float nearClip = 0.1f;
    float farClip = 200;
    /// Replaces all of the above, to match a real camera's picture. Gives an OpenGL projection for the view's aspect.
    std::function<QMatrix4x4(float aspect)> customProjection;

private:
    void AddTo(SceneFrame&) const override { }

    float m_aspect = 16.0f / 9;
};

} // namespace Skarn
