/*
 * Sets up a stage with an orthographic camera and particle effects on or below its own object,
 * then looks the systems up anew on each call to start, stop or ask them.
 */
#include "engine/scene/ScreenEffect.h"

#include "engine/scene/Camera.h"

namespace Skarn {

ScreenEffect::ScreenEffect(const std::string& effect, float viewHeight)
{
    constexpr float cameraDistance = 20;
    Camera& camera = AddChild<Camera>("Camera");
    camera.orthographic = true;
    // Half the height lies above the middle and half below, so the default 3 gives 1.5.
    camera.orthographicSize = viewHeight / 2;
    camera.Object().SetLocalPosition({0, 0, cameraDistance});
    if (!effect.empty())
        Add(effect);
}

ParticleSystem& ScreenEffect::Add(const std::string& effect)
{
    return ParticleSystem::Create(effect, Object());
}

void ScreenEffect::Play()
{
    std::ranges::for_each(Systems(), &ParticleSystem::Play);
}

void ScreenEffect::Stop()
{
    std::ranges::for_each(Systems(), &ParticleSystem::Stop);
}

bool ScreenEffect::IsPlaying() const
{
    return std::ranges::any_of(Systems(), &ParticleSystem::IsPlaying);
}

} // namespace Skarn
