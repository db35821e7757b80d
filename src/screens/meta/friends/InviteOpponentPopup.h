#pragma once

#include "engine/widgets/Widgets.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// The three ways of adding a friend. However it is hidden, it reports to its close callback.
class InviteOpponentPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, scanBtn)
    SKARN_WIDGET(Button, sendLinkBtn)
    SKARN_WIDGET(Button, myQrBtn)
    SKARN_WIDGET(Button, exitBtn)

public:
    InviteOpponentPopup();

    void OnBackButtonClick() override;

protected:
    /// Stays off the popup stack: the friends list passes the back key on.
    void OnShow() override { SetButtonsInteractable(true); }
    void OnHide() override;

private:
    void SetButtonsInteractable(bool isInteractable);
    void Leave();
    void OnScanBtnClick();
    void OnSendLinkBtnClick();
    void OnMyQrBtnClick();
    void OnExitBtnClick();
};

} // namespace Skarn
