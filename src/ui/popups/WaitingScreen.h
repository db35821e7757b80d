#pragma once

#include "ui/views/ScreenBase.h"

namespace Skarn {

/// Covers the interface with turning rings while a request is on its way.
class WaitingScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Widget, outerRing)
    SKARN_WIDGET(Widget, innerRing)
    SKARN_WIDGET(Label, messageText)

public:
    void SetMessage(std::string message) { messageText.SetText(std::move(message)); }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void StartRotation(Widget& ring, float degreesPerSecond);
    void StopRotations();

    std::vector<Tween> m_rotateTweens;
};

} // namespace Skarn
