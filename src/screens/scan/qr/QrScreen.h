#pragma once

#include "ar/picture/CameraTexture.h"
#include "engine/widgets/Widgets.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

class PlayerQrScanner;

/// A screen that shows the player's own code beside the camera, which looks for another player's.
class QrScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the UI manager")
    SKARN_WIDGET(Widget, camImage)
    SKARN_WIDGET(Image, qrImage)
    /// Its style is "complete" once a code has been accepted.
    SKARN_WIDGET(Widget, frameImage)
    SKARN_WIDGET(Label, myNicknameText)
    SKARN_WIDGET(Button, exitBtn)
    SKARN_PROPERTY(Skarn::CameraTexture*, camTexture, CamTexture, nullptr)
    SKARN_PROPERTY(bool, cameraFound, CameraFound, false)

public:
    void OnBackButtonClick() override;
    void UpdateCamImageRotation(Qt::ScreenOrientation orientation);

protected:
    QrScreen();

    void Update() override;
    void OnShow() override;
    /// Ends the scanner.
    void OnHide() override;
    virtual void OnExitBtnClick() = 0;

    /// Shows the scanner's picture and code, and starts it.
    void Attach(PlayerQrScanner& scanner);
    /// Shows the text, and scans again a moment after the player has closed it.
    void RefuseCode(const std::string& text);
    void SetupFailFrame() { frameImage.SetStyle({}); }
    void SetupCompleteFrame() { frameImage.SetStyle("complete"); }

    static constexpr float RescanDelay = 1;

private:
    void StartQrScanDelay();

    Weak<PlayerQrScanner> m_scanner;
    Qt::ScreenOrientation m_orientation = Qt::PrimaryOrientation;
};

} // namespace Skarn
