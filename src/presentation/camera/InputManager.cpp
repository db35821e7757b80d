#include "presentation/camera/InputManager.h"

#include "engine/Input.h"
#include "ui/UIManager.h"

namespace Skarn {

void InputManager::Awake()
{
    RegisterInstance();
    const auto isWorldOnTop = [] { return !UIManager::Instance() || !UIManager::Instance()->TopScreen(); };
    Input::Current().world.OnDrag.Add(this, [this, isWorldOnTop](QPointF delta) {
        if (isWorldOnTop())
            OnUpdatePosition.Raise({static_cast<float>(delta.x()), static_cast<float>(-delta.y()), 0});
    });
    Input::Current().world.OnPinch.Add(this, [this, isWorldOnTop](float spread) {
        if (isWorldOnTop())
            OnUpdateZoom.Raise(-spread);
    });
}

} // namespace Skarn
