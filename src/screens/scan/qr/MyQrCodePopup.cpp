/*
 * Shows the local profile, encoded anew as a QR picture each time the popup appears. The close
 * callback is invoked from OnHide and not from the button, and gets FirstBtn whatever hid the
 * popup.
 */
#include "screens/scan/qr/MyQrCodePopup.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/PlayerName.h"
#include "core/sound/SoundManager.h"
#include "data/player/LocalPlayerProfile.h"
#include "net/ServerManager.h"
#include "vision/QrCodec.h"

namespace Skarn {

constexpr int QrCodeSize = 256;

void MyQrCodePopup::OnBackButtonClick()
{
    PlaySfx(ESfxType::ClickBack);
    Hide();
}

void MyQrCodePopup::OnShow()
{
    PopupBase::OnShow();
    LocalPlayerProfile& local = *LocalPlayerProfile::Instance();
    // The captured reference leads to the profile object itself, not to this function's frame, so
    // the binding may outlast the call.
    playerNameText.BindText([&local] { return PlayerName::Shown(local.GetNickname(), ServerManager::UserId()); });
    qrImage.SetPixels(EncodeQr(local.GetMyProfileJsonForQr(), QrCodeSize));
}

void MyQrCodePopup::OnHide()
{
    PopupBase::OnHide();
    ActionHelpers::SafeInvoke(onClosePopupAction, EBtnClicked::FirstBtn);
}

} // namespace Skarn
