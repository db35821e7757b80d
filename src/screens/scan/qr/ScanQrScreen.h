#pragma once

#include "screens/scan/qr/QrScreen.h"

namespace Skarn {

/// Reads a friend's profile code, and returns to the friends list, which then offers a duel.
class ScanQrScreen : public QrScreen {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnShow() override;
    void OnHide() override;
    void OnExitBtnClick() override;

private:
    void OnQRRecognized(const std::string& text);
};

} // namespace Skarn
