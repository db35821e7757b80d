#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Singleton.h"

#include <QVector2D>

namespace Skarn {

/// Reports drags and pinches on the world while no screen is on top.
class InputManager final : public Component, public Singleton<InputManager> {
public:
    /// The clockwise turn from the first vector to the second, 0 to 360 degrees with Y upwards; 0 for a null vector.
    static float Angle(QVector2D pos1, QVector2D pos2);
    /// The same from the direction between the two points to the X axis.
    static float AngleX(QVector2D pos1, QVector2D pos2);

    /// The drag, with Y upwards and Z = 0.
    Event<QVector3D> OnUpdatePosition;
    /// Positive when the fingers move together.
    Event<float> OnUpdateZoom;

private:
    void Awake() override;
};

} // namespace Skarn
