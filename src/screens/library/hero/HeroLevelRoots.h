#pragma once

#include "screens/library/SheetRoot.h"

namespace Skarn {

/// Explains that scanning more copies of the hero's card raises its level cap.
class TransitionHeroLevelRoot : public SheetRoot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, oldLevelText)
    SKARN_WIDGET(Label, newLevelText)
    SKARN_WIDGET(Label, counterText)
    SKARN_WIDGET(Label, transitionText)
    SKARN_WIDGET(Label, infoText)

public:
    void Init(int softCap, int hardCap, int scanCount, int scanCardCount);
};

/// Says that the hero's level cap is the highest there is.
class MaxHeroLevelRoot : public SheetRoot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, levelText)

public:
    void SetHardCap(int hardCap) { levelText.SetText(std::to_string(hardCap)); }
};

} // namespace Skarn
