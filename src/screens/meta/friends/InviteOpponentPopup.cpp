/*
 * Handles the choice between scanning a code, sending a link and showing the player's own code.
 * The first two close the popup through Leave and then go on, while the code opens on top and this
 * popup waits with its buttons off. Closing ends in OnHide, which takes the code popup down too
 * and then tells the opener.
 */
#include "screens/meta/friends/InviteOpponentPopup.h"

#include "core/helpers/ActionHelpers.h"
#include "core/sound/SoundManager.h"
#include "screens/meta/friends/DeepLinkManager.h"
#include "ui/UIManager.h"

namespace Skarn {

InviteOpponentPopup::InviteOpponentPopup()
{
    scanBtn.OnClick.Add(this, &InviteOpponentPopup::OnScanBtnClick);
    sendLinkBtn.OnClick.Add(this, &InviteOpponentPopup::OnSendLinkBtnClick);
    myQrBtn.OnClick.Add(this, &InviteOpponentPopup::OnMyQrBtnClick);
    exitBtn.OnClick.Add(this, &InviteOpponentPopup::OnExitBtnClick);
}

void InviteOpponentPopup::OnBackButtonClick()
{
    if (UIManager::IsPopupShow(EPopupType::MyQrCodePopup))
        UIManager::GetPopup(EPopupType::MyQrCodePopup)->OnBackButtonClick();
    else
        OnExitBtnClick();
}

void InviteOpponentPopup::OnHide()
{
    PopupBase::OnHide();
    UIManager::HidePopup(EPopupType::MyQrCodePopup);
    // The value is the same for each way of closing, so the opener cannot learn from it which
    // button was pressed.
    ActionHelpers::SafeInvoke(onClosePopupAction, EBtnClicked::FirstBtn);
}

void InviteOpponentPopup::SetButtonsInteractable(bool isInteractable)
{
    // The exit button is left out and stays live, which is why OnExitBtnClick checks for the code
    // popup itself.
    for (Button* button : {&scanBtn, &sendLinkBtn, &myQrBtn})
        button->SetInteractable(isInteractable);
}

void InviteOpponentPopup::Leave()
{
    SetButtonsInteractable(false);
    Hide();
}

void InviteOpponentPopup::OnScanBtnClick()
{
    PlaySfx(ESfxType::Click);
    Leave();
    UIManager::ShowScreen(EScreenType::ScanQrScreen);
}

void InviteOpponentPopup::OnSendLinkBtnClick()
{
    PlaySfx(ESfxType::Click);
    Leave();
    DeepLinkManager::Instance()->GenerateLinkAndSend();
}

void InviteOpponentPopup::OnMyQrBtnClick()
{
    PlaySfx(ESfxType::Click);
    SetButtonsInteractable(false);
    UIManager::ShowPopup(EPopupType::MyQrCodePopup, Guard([this](EBtnClicked) { SetButtonsInteractable(true); }));
}

void InviteOpponentPopup::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    if (!UIManager::IsPopupShow(EPopupType::MyQrCodePopup))
        Leave();
}

} // namespace Skarn
