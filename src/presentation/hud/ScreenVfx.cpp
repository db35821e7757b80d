/*
 * A chest's screen effect attaches a scaler that, at start, sizes the particle systems below it to
 * the main camera's aspect.
 */
#include "presentation/hud/ScreenVfx.h"

#include "engine/scene/Camera.h"

namespace Skarn {

namespace {

constexpr float ChestViewHeight = 5;

} // namespace

void UIVFXAutoscale::Start()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // An aspect of 0.8897215, half the default, gives a scale of 0.5 on all three axes.
    for (ParticleSystem* effect : Object().GetComponentsInChildren<ParticleSystem>())
        effect->Object().SetLocalScale(QVector3D(1, 1, 1) * camera->Aspect() / DefaultAspectRatio);
}

ChestOpeningVFX::ChestOpeningVFX()
    : ScreenEffect({}, ChestViewHeight)
{
    Object().AddComponent<UIVFXAutoscale>();
}

} // namespace Skarn
