#pragma once

#include <set>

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
    /// Lists the pieces of the current tab anew, keeping the tab and where the list stood.
    void Redraw();
    GearItem& CreateItem(const GearItemData& piece);

    GearType m_gearType = GearType::Weapon;
    std::set<std::string> m_markedNew;
};

} // namespace Skarn
