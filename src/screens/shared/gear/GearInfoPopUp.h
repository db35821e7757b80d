#pragma once

#include "screens/shared/gear/GearItem.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// A gear piece's name, effects and story.
class GearInfoPopUp : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(BaseGearItem, gearItem)
    SKARN_WIDGET(Label, nameText)
    SKARN_WIDGET(Label, indicatorsText)
    SKARN_WIDGET(Label, descriptionText)
    SKARN_WIDGET(ScrollView, contentScroller)
    SKARN_WIDGET(Button, closeButton)

public:
    GearInfoPopUp();

    /// Opens the registered popup for a piece.
    static void Open(const GearItemData& gearItemData);

    void Init(const GearItemData& gearItemData);
    void Hide() override;

private:
    void OnShow() override;
};

} // namespace Skarn
