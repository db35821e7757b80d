#pragma once

#include "ui/hud/GamePlayHUD.h"

namespace Skarn {

/// The viewfinder of the Scan mode, with its exit and help buttons.
class ScanHUD : public GamePlayHUD {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, exitButton)
    SKARN_WIDGET(Button, helpButton)

public:
    ScanHUD();

    void OnBackButtonClick() override;

protected:
    void OnShow() override;
    void OnHide() override { HideMessage(); }
};

} // namespace Skarn
