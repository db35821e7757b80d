#pragma once

#include "engine/scene/Stage.h"

namespace Skarn {

/// A light from far away. A stage has one of each role; the latest enabled counts.
class Light final : public SceneElement {
public:
    enum class ERole { Key, Rim, Ambient };

    /// A warm key, a cool rim and a soft fill that move with the camera, so that figures read well from every side.
    static void AddStudioRig(GameObject& camera);

    /// `towardsLight` is in the object's own space.
    Light(ERole role, QVector3D towardsLight, QColor color, float intensity);

private:
    void AddTo(SceneFrame& frame) const override;

    ERole m_role;
    QVector3D m_direction;
    QVector3D m_color;
};

} // namespace Skarn
