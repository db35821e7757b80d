#pragma once

#include "data/records/FighterData.h"
#include "screens/shared/gear/GearSlot.h"

namespace Skarn {

/// The card of one hero of the team, with its gear; drawn by TeamCard.qml.
class HeroItem : public Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the team popup")
    SKARN_WIDGET(Image, heroImage)
    SKARN_WIDGET(Label, nameText)
    /// Shown on a hero that has fallen.
    SKARN_WIDGET(Widget, lockImage)
    SKARN_WIDGET(Button, button)
    SKARN_LIST(GearSlot, gearSlots)

public:
    HeroItem(const FighterData& fighter, bool isAlive);

    /// Without an action, the card only informs.
    void SetOnClickAction(std::function<void()> action);

private:
    void ShowGearSlots(const FighterData& fighter);
};

} // namespace Skarn
