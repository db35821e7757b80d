#pragma once

namespace Skarn {

/// Sets a property that an item draws itself from: when the value is new, the item draws again and tells so.
template <typename Item, typename Value>
void ChangeDrawnProperty(Item& item, Value& field, const Value& value, void (Item::*changed)())
{
    if (field == value)
        return;
    field = value;
    item.update();
    Q_EMIT(item.*changed)();
}

} // namespace Skarn
