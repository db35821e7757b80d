#include "screens/scan/qr/MyQrCodePopup.h"

#include "core/helpers/ActionHelpers.h"
#include "core/sound/SoundManager.h"
#include "data/player/LocalPlayerProfile.h"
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
    playerNameText.SetText(local.GetNickname());
    qrImage.SetPixels(EncodeQr(local.GetMyProfileJsonForQr(), QrCodeSize));
}

void MyQrCodePopup::OnHide()
{
    PopupBase::OnHide();
    ActionHelpers::SafeInvoke(onClosePopupAction, EBtnClicked::FirstBtn);
}

} // namespace Skarn
