#include "presentation/camera/InputManager.h"

#include "engine/Input.h"
#include "ui/UIManager.h"

#include <QtMath>

namespace Skarn {

float InputManager::Angle(QVector2D pos1, QVector2D pos2)
{
    constexpr float Negligible = 1e-15f;
    constexpr float FullTurn = 360;
    if (pos1.length() * pos2.length() < Negligible)
        return 0;
    const float cross = pos1.x() * pos2.y() - pos1.y() * pos2.x();
    const float angle = qRadiansToDegrees(std::atan2(std::abs(cross), QVector2D::dotProduct(pos1, pos2)));
    return cross > 0 ? FullTurn - angle : angle;
}

float InputManager::AngleX(QVector2D pos1, QVector2D pos2)
{
    return Angle(pos2 - pos1, {1, 0});
}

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
