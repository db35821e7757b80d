#pragma once

#include "engine/Component.h"
#include "engine/widgets/Widgets.h"
#include "presentation/hud/ScreenVfx.h"

namespace Skarn {

/// The big chest that a swipe opens: it rattles, bursts open, and waits to be put back.
class OpenSachet : public Component {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(TouchArea, swipeArea)
    SKARN_WIDGET(Image, chestImage)
    SKARN_CHILD(ChestOpeningVFX, chestOpeningVFX)

public:
    static constexpr float MinDistanceSwipe = 100;

    OpenSachet();

    void SetChest(std::string chestId);
    void StartOpenSachet();
    void ReturnToStartState();

    Event<> SachetStartOpen;

private:
    void OnEnable() override { chestOpeningVFX.ToggleDefaultVfxs(true); }
    void OnEndDrag();
    Routine PlayOpening();

    std::string m_chestId;
    QPointF m_swipe;
    bool m_isCanOpen = true;
};

} // namespace Skarn
