#pragma once

#include "screens/shared/gear/GearItem.h"
#include "screens/shared/player/PlayerLabels.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// The tab of one kind of gear.
class CustomPanelButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, icon)
    SKARN_WIDGET(Label, title)
    SKARN_PROPERTY(bool, selected, Selected, false)
};

/// All the gear of the game by kind: first what the player has free, the rarest foremost, then the rest greyed.
class InventoryScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(CustomPanelButton, panelButtons)
    SKARN_LIST(GearItem, inventoryContent)
    SKARN_WIDGET(CoinCounter, currencyCounter)
    SKARN_WIDGET(Button, forgeButton)
    SKARN_WIDGET(Button, infoButton)
    SKARN_WIDGET(Button, exitButton)

public:
    InventoryScreen();

    void OnBackButtonClick() override;

private:
    void OnShow() override;

    void SetContentTo(GearType gearType);
    GearItem& CreateItem(const GearItemData& piece);
};

} // namespace Skarn
