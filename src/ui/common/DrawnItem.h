#pragma once

#include <QObject>

class QMetaObject;
class QQuickItem;

/// Gives an item that draws itself a property that QML sets as `name`, kept in `m_name`. With DrawAgainOnChange, a
/// change draws the item again.
#define SKARN_DRAWN_PROPERTY(Type, name, initial)                                                                      \
    Q_PROPERTY(Type name MEMBER m_##name NOTIFY name##Changed)                                                         \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name = initial;

namespace Skarn {

/// Makes an item that draws itself draw again whenever one of the properties that `properties` declares changes, so
/// that those can be plain members of the item.
void DrawAgainOnChange(QQuickItem& item, const QMetaObject& properties);

} // namespace Skarn
