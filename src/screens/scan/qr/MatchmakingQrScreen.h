#pragma once

#include "screens/scan/qr/QrScreen.h"

namespace Skarn {

class UserProfileObject;

/// Reads another player's user id and invites them to a duel at once.
class MatchmakingQrScreen : public QrScreen {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnShow() override;
    void OnHide() override;
    void OnExitBtnClick() override;

private:
    void OpenScanner();
    void OnQRRecognized();
    void OnError(const std::string& text);
    void OnComplete(const UserProfileObject& opponent);
    Routine ScanAgainUnlessDuelStarts();

    /// An invitation is being sent.
    bool m_isQRRecognized = false;
};

} // namespace Skarn
