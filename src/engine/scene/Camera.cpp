/*
 * Picks the camera that shows a stage, turns it and builds its projection.
 */
#include "engine/scene/Camera.h"

#include <QtMath>

namespace Skarn {

Camera* Camera::Of(const Stage* stage)
{
    Camera* best = nullptr;
    for (SceneElement* element : AllOf(stage)) {
        auto* camera = dynamic_cast<Camera*>(element);
        // Of equal depths, the later element wins.
        if (camera && (!best || camera->depth >= best->depth))
            best = camera;
    }
    return best;
}

void Camera::LookAt(QVector3D target, QVector3D up)
{
    // fromDirection turns +Z, so the direction points away from the target.
    Object().SetRotation(QQuaternion::fromDirection(Object().Position() - target, up));
}

QMatrix4x4 Camera::Projection() const
{
    if (customProjection)
        return customProjection(m_aspect);

    // With narrowestAspect 1.6 and an aspect of 0.8 the height doubles, which keeps the width of a
    // 1.6 view.
    const float opening = std::max(1.0f, narrowestAspect / m_aspect);
    const float top =
        opening * (orthographic ? orthographicSize : nearClip * std::tan(qDegreesToRadians(fieldOfView) / 2));
    const float right = top * m_aspect;
    QMatrix4x4 projection;
    if (orthographic)
        projection.ortho(-right, right, -top, top, nearClip, farClip);
    else
        projection.frustum(-right, right, -top, top, nearClip, farClip);
    return projection;
}

} // namespace Skarn
