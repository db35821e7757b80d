/*
 * Fills the lamps of a frame from lights that sit on objects. The constructor fixes direction and
 * linear colour once, and AddTo turns the direction with its object.
 */
#include "engine/scene/Light.h"

#include "engine/scene/SceneFrame.h"

namespace Skarn {

namespace {

// Approximates the screen's curve by a plain power: a channel of 0.5 becomes about 0.22.
QVector3D ToLinear(QColor color)
{
    constexpr float gamma = 2.2f;
    return {std::pow(color.redF(), gamma), std::pow(color.greenF(), gamma), std::pow(color.blueF(), gamma)};
}

} // namespace

void Light::AddStudioRig(GameObject& camera)
{
    camera.AddComponent<Light>(ERole::Key, QVector3D(-0.45f, 0.7f, 0.75f), QColor("#fff3e0"), 0.95f);
    camera.AddComponent<Light>(ERole::Rim, QVector3D(0.8f, 0.35f, -0.5f), QColor("#a9c8ff"), 1.3f);
    camera.AddComponent<Light>(ERole::Ambient, QVector3D(0, 1, 0), QColor("#d0d4ff"), 0.42f);
}

Light::Light(ERole role, QVector3D towardsLight, QColor color, float intensity)
    : m_role(role)
    , m_direction(towardsLight.normalized())
    , m_color(ToLinear(color) * intensity)
{
}

void Light::AddTo(SceneFrame& frame) const
{
    SceneFrame::Lamp& lamp = m_role == ERole::Key ? frame.key : m_role == ERole::Rim ? frame.rim : frame.ambient;
    // Rotation alone is applied, so moving or scaling the object leaves its light unchanged.
    lamp = {Object().Rotation() * m_direction, m_color};
}

} // namespace Skarn
