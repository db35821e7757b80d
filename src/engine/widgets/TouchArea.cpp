/*
 * Turns QML pointer calls into events; a press made while input is refused stays silent through
 * its moves and release.
 */
#include "engine/widgets/TouchArea.h"

namespace Skarn {

void TouchArea::press(QPointF position)
{
    m_position = position;
    m_isPressed = TakesInput();
    if (m_isPressed)
        OnPress.Raise(position);
}

void TouchArea::move(QPointF position)
{
    // From (10, 10) to (15, 10) this reports (5, 0) and keeps the new point.
    if (m_isPressed)
        OnDrag.Raise(position - std::exchange(m_position, position));
}

void TouchArea::release()
{
    if (std::exchange(m_isPressed, false))
        OnRelease.Raise();
}

void TouchArea::pinch(float spread)
{
    if (TakesInput())
        OnPinch.Raise(spread);
}

} // namespace Skarn
