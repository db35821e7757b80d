#pragma once

#include "screens/library/SheetRoot.h"
#include "screens/shared/gear/GearItem.h"
#include "ui/common/SimpleButton.h"
#include "ui/counters/Counters.h"

namespace Skarn {

/// A sub-view whose one button hides it and goes on, perhaps at a price in coins.
class GearStepRoot : public SheetRoot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(BaseGearItem, gearItem)
    SKARN_WIDGET(Label, nameText)
    SKARN_WIDGET(Label, indicatorsText)
    SKARN_WIDGET(Label, descriptionText)
    SKARN_WIDGET(DefaultCounter, currencyCounter)
    SKARN_WIDGET(SimpleButton, applyButton)

public:
    GearStepRoot();

    /// The button is disabled while the player has fewer coins than `cost`.
    void Open(const GearItemData& piece, std::optional<unsigned> cost, std::function<void()> applyAction);

private:
    std::function<void()> m_applyAction;
};

/// The pieces that are free to go into a slot.
class LibraryGearRoot : public SheetRoot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, title)
    SKARN_LIST(GearItem, pieces)
    SKARN_WIDGET(Button, equipmentButton)

public:
    LibraryGearRoot();

    void Open(GearType gearType, std::function<void(const GearItemData&)> onChosen);
};

/// The term that names a kind of gear.
std::string GearTypeTerm(GearType gearType);

} // namespace Skarn
