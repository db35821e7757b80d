/*
 * Sets up a widget's name and ownership, and ends its routines and lifetime together with its
 * parts'.
 */
#include "engine/widgets/Widget.h"

#include <QQmlEngine>

namespace Skarn {

Widget::Widget(QObject* parent, const char* name)
    : QObject(parent)
{
    setObjectName(name);
    // Without a parent, QML could otherwise claim the object and delete it under its C++ owner.
    if (!parent)
        QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void Widget::SetName(std::string_view name)
{
    setObjectName(QString::fromUtf8(name));
}

RoutineHandle Widget::Delay(float seconds, std::function<void()> action)
{
    return m_routines.Delay(seconds, std::move(action));
}

void Widget::End()
{
    // Direct children suffice, as each ends its own.
    for (Widget* part : findChildren<Widget*>(Qt::FindDirectChildrenOnly))
        part->End();
    StopAllRoutines();
    EndLifetime();
}

} // namespace Skarn
