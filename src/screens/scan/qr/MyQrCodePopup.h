#pragma once

#include "engine/widgets/Widgets.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// The player's profile code, for a friend to scan. However it is hidden, it reports to its close callback.
class MyQrCodePopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, qrImage)
    SKARN_WIDGET(Label, playerNameText)
    SKARN_WIDGET(Button, exitBtn)

public:
    MyQrCodePopup() { exitBtn.OnClick.Add(this, &MyQrCodePopup::OnBackButtonClick); }

    void OnBackButtonClick() override;

protected:
    void OnShow() override;
    void OnHide() override;
};

} // namespace Skarn
