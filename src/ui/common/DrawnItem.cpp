/*
 * Connects the notify signal of each property that one class declares to the item's update() slot,
 * so that a change schedules a repaint.
 */
#include "ui/common/DrawnItem.h"

#include <QMetaProperty>
#include <QQuickItem>

namespace Skarn {

void DrawAgainOnChange(QQuickItem& item, const QMetaObject& properties)
{
    item.setFlag(QQuickItem::ItemHasContents);
    const QMetaMethod update =
        QQuickItem::staticMetaObject.method(QQuickItem::staticMetaObject.indexOfSlot("update()"));
    // Starting at propertyOffset leaves out inherited properties, such as an item's width.
    for (int index = properties.propertyOffset(); index < properties.propertyCount(); ++index) {
        const QMetaProperty property = properties.property(index);
        Q_ASSERT(property.hasNotifySignal());
        QObject::connect(&item, property.notifySignal(), &item, update);
    }
}

} // namespace Skarn
