#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Singleton.h"

namespace Skarn {

/// Reports drags and pinches on the world while no screen is on top.
class InputManager final : public Component, public Singleton<InputManager> {
public:
    /// The drag, with Y upwards and Z = 0.
    Event<QVector3D> OnUpdatePosition;
    /// Positive when the fingers move together.
    Event<float> OnUpdateZoom;

private:
    void Awake() override;
};

} // namespace Skarn
