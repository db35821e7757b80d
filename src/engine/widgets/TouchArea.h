#pragma once

#include "engine/widgets/Controls.h"

namespace Skarn {

/// An area that reports presses, drags and pinches, in layout units with Y downwards. The wheel counts as a pinch.
class TouchArea : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(TouchWidget)

public:
    using Control::Control;

    bool IsPressed() const { return m_isPressed; }

    Q_INVOKABLE void press(QPointF position);
    Q_INVOKABLE void move(QPointF position);
    Q_INVOKABLE void release();
    Q_INVOKABLE void pinch(float spread);

    Event<QPointF> OnPress;
    /// The movement since the last report.
    Event<QPointF> OnDrag;
    Event<> OnRelease;
    /// How much the distance between the fingers has grown since the last report.
    Event<float> OnPinch;

private:
    QPointF m_position;
    bool m_isPressed = false;
};

} // namespace Skarn
