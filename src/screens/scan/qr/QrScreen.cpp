/*
 * Holds what the QR screens share: the camera picture, the player's own code, the frame and the
 * handling of the scanner. A derived screen obtains a scanner and passes it to Attach, which shows
 * its picture and starts it; OnHide cancels the one attached last. RefuseCode shows a popup and,
 * after it is closed, restarts the same scanner with a delay. Update turns the camera picture when
 * the device is turned.
 */
#include "screens/scan/qr/QrScreen.h"

#include "ar/scanning/Scanners.h"
#include "core/helpers/Format.h"
#include "core/helpers/PlayerName.h"
#include "core/localization/ScriptLocalization.h"
#include "data/player/LocalPlayerProfile.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "platform/Platform.h"
#include "platform/camera/CameraDevice.h"
#include "ui/UIManager.h"

#include <QGuiApplication>
#include <QScreen>

namespace Skarn {

constexpr float HalfTurn = 180;

QrScreen::QrScreen()
{
    exitBtn.OnClick.Add(this, &QrScreen::OnExitBtnClick);
}

void QrScreen::OnBackButtonClick()
{
    if (!UIManager::IsPopupShow())
        OnExitBtnClick();
}

void QrScreen::Update()
{
    const Qt::ScreenOrientation orientation = QGuiApplication::primaryScreen()->orientation();
    // The exchange stores the new orientation and returns the old one, so the picture is turned
    // only on a change. The member starts as PrimaryOrientation, so a first reading of either
    // landscape counts as one.
    if (std::exchange(m_orientation, orientation) != orientation)
        UpdateCamImageRotation(orientation);
}

void QrScreen::UpdateCamImageRotation(Qt::ScreenOrientation orientation)
{
    const float before = camImage.Rotation();
    // Portrait orientations match neither branch and leave the rotation as it was.
    if (orientation == Qt::InvertedLandscapeOrientation)
        camImage.SetRotation(HalfTurn);
    else if (orientation == Qt::LandscapeOrientation)
        camImage.SetRotation(0);
    Log::Info(Format("CamImage. Old[Scale: {0}. Rotation: {1}]\n New[Scale: {0}. Rotation: {2}] ", camImage.Scale(),
        before, camImage.Rotation()));
}

void QrScreen::OnShow()
{
    SetupFailFrame();
    myNicknameText.BindText(
        [] { return PlayerName::Shown(LocalPlayerProfile::Instance()->GetNickname(), ServerManager::UserId()); });
    SetCameraFound(!Platform::Current().Camera().Name().empty());
}

void QrScreen::OnHide()
{
    StopAllRoutines();
    if (m_scanner)
        m_scanner->Cancel();
}

void QrScreen::Attach(PlayerQrScanner& scanner)
{
    m_scanner = &scanner;
    scanner.OnCancel.Add(this, [this] { SetCamTexture(nullptr); });
    scanner.OnComplete.Add(this, [this](const auto&) { SetCamTexture(nullptr); });
    SetCamTexture(scanner.ScannerTex());
    qrImage.SetPixels(scanner.QrCode());
    scanner.RunScanning();
}

void QrScreen::RefuseCode(const std::string& text)
{
    const auto onClosed = Guard([this](PopupBase::EBtnClicked) {
        // If the screen was left while the popup stood, closing the popup must not start the
        // camera search again.
        if (IsShown())
            Delay(RescanDelay, [this] { StartQrScanDelay(); });
    });
    UIManager::ShowOneButtonPopup(text, onClosed, ScriptLocalization::PUP_BTN_OK());
}

void QrScreen::StartQrScanDelay()
{
    // The reference is weak: it is empty before the first Attach, and may become so once the
    // scanner is gone.
    if (!m_scanner)
        return;
    m_scanner->Clear();
    m_scanner->RunScanning();
}

} // namespace Skarn
