#pragma once

class QMetaObject;
class QQuickItem;

namespace Skarn {

/// Makes an item that draws itself draw again whenever one of the properties that `properties` declares changes, so
/// that those can be plain members of the item.
void DrawAgainOnChange(QQuickItem& item, const QMetaObject& properties);

} // namespace Skarn
