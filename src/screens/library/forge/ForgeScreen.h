#pragma once

#include "screens/library/SheetRoot.h"
#include "screens/shared/gear/GearSlot.h"
#include "screens/shared/player/PlayerLabels.h"
#include "ui/common/SimpleButton.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// The candidates of one kind of gear, under its name.
class ForgeGearGroup : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, title)
    SKARN_LIST(GearItem, pieces)
};

/// The pieces of which the player has enough to reforge.
class ForgeGearRoot : public SheetRoot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(ForgeGearGroup, groups)

public:
    /// Lists them by kind; a kind without candidates is left out.
    void Open(std::vector<GearItemData> candidates);

    Event<const GearItemData&> GearSelected;
};

/// Turns three equal pieces into one of the next rarity.
class ForgeScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(ForgeGearSlot, gearSlot1)
    SKARN_WIDGET(ForgeGearSlot, gearSlot2)
    SKARN_WIDGET(ForgeGearSlot, gearSlot3)
    SKARN_WIDGET(ForgeGearSlot, gearSlotResult)
    SKARN_WIDGET(CoinCounter, currencyCounter)
    SKARN_WIDGET(DefaultCounter, reforgeCurrencyCounter)
    SKARN_WIDGET(SimpleButton, reforgeButton)
    SKARN_WIDGET(Image, anvil)
    SKARN_WIDGET(VisualEffect, reforgeVfxObject)
    SKARN_WIDGET(Button, infoButton)
    SKARN_WIDGET(Button, exitButton)
    SKARN_CHILD(ForgeGearRoot, forgeGearRoot)

public:
    static constexpr float ReforgeDuration = 2;

    ForgeScreen();

    void OnBackButtonClick() override;

private:
    void OnShow() override;
    void OnHide() override;

    std::array<ForgeGearSlot*, 3> InputSlots() { return {&gearSlot1, &gearSlot2, &gearSlot3}; }
    void OpenPicker();
    void OnGearSelected(const GearItemData& piece);
    /// A refresh after a refusal or a lost answer may show that the pieces or the coins are gone.
    void RecheckSelection();
    void ClearGearSlots();
    void OnReforgeBtnClick();
    Routine PlayReforge();

    RoutineHandle m_reforge;
};

} // namespace Skarn
