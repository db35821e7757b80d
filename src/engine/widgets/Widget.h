#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/widgets/Properties.h"

#include <QColor>
#include <QPointF>

namespace Skarn {

/// The state of something on screen. C++ sets it; QML decides how it looks.
///
/// A bare Widget is a group that shows, fades and moves. Compound widgets and list items derive from it and hold
/// widgets of their own.
class Widget : public QObject, public Tracked {
    Q_OBJECT
    QML_ELEMENT
    SKARN_PROPERTY(bool, active, Active, true)
    SKARN_PROPERTY(float, alpha, Alpha, 1)
    SKARN_PROPERTY(float, scale, Scale, 1)
    /// Degrees, clockwise.
    SKARN_PROPERTY(float, rotation, Rotation, 0)
    /// From the place that the layout gives it.
    SKARN_PROPERTY(QPointF, offset, Offset, {})
    /// A colour that comes from data, such as a class colour. Transparent leaves the choice to the theme.
    SKARN_PROPERTY(QColor, tint, Tint, Qt::transparent)
    /// A named state, such as "selected" or "locked", for the QML to give a look.
    SKARN_PROPERTY(QString, style, Style, {})

public:
    explicit Widget(QObject* parent = nullptr, const char* name = "");

    /// Tests find a list item by this name.
    void SetName(std::string_view name);

    /// The routine ends with this widget.
    RoutineHandle StartRoutine(Routine routine) { return m_routines.Start(std::move(routine)); }
    RoutineHandle Delay(float seconds, std::function<void()> action);
    void StopAllRoutines() { m_routines.StopAll(); }

private:
    friend class ListBase;

    void End();

    RoutineScope m_routines;
};

} // namespace Skarn
