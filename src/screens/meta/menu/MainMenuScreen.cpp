/*
 * Runs the main menu: its buttons start a camera mode, open the library or open a popup, and part
 * of them follow the connection. Update compares the online state with the one last applied and
 * acts on a change alone. Server events can arrive while the menu is hidden, so their handlers
 * check that it is shown. The daily bonus starts in OnShow if the server is ready by then, and
 * otherwise waits for OnLogin.
 */
#include "screens/meta/menu/MainMenuScreen.h"

#include "core/GameManager.h"
#include "core/config/WhatsNewButtonChecker.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "net/ServerManager.h"
#include "net/battle/BattleManager.h"
#include "platform/Platform.h"
#include "screens/shared/heroes/LibraryEntry.h"
#include "screens/shared/player/CurrentPlayer.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

void StartCameraMode(EGameMode mode)
{
    // A battle still open is ended before the new mode is selected.
    BattleManager::EndBattle(true);
    PlaySfx(ESfxType::Click);
    GameManager::Instance()->SelectGameMode(mode);
}

void OpenPopup(EPopupType popup)
{
    PlaySfx(ESfxType::Click);
    UIManager::ShowPopup(popup);
}

} // namespace

MainMenuScreen::MainMenuScreen()
{
    playButton.OnClick.Add(this, [] {
        PlaySfx(ESfxType::Click);
        UIManager::ShowScreen(EScreenType::GameModeSelectionScreen);
    });
    scanButton.OnClick.Add(this, [] { StartCameraMode(EGameMode::Scan); });
    previewButton.OnClick.Add(this, [] { StartCameraMode(EGameMode::Preview); });
    libraryButton.OnClick.Add(this, [] {
        PlaySfx(ESfxType::Click);
        OpenLibrary();
    });
    holdersButton.OnClick.Add(this, &MainMenuScreen::OnHoldersBtnClick);
    settingsButton.OnClick.Add(this, [] { OpenPopup(EPopupType::SettingsPopup); });
    whatsNewButton.OnClick.Add(this, [] { OpenPopup(EPopupType::WhatsNewPopup); });
    // The button's visibility is left to the checker, which reports it through this callback.
    AddChild<WhatsNewButtonChecker>("WhatsNewButton", [this](bool isShown) { whatsNewButton.SetActive(isShown); });

    ServerManager::onServerError.Add(this, &MainMenuScreen::OnServerError);
    ServerManager::onLogin.Add(this, &MainMenuScreen::OnLogin);
}

void MainMenuScreen::SetInternetDependencyButtonsInteractable(bool isInteractable)
{
    // The preview, settings and news buttons are not listed, so they stay usable offline.
    for (SimpleButton* button : {&playButton, &scanButton, &libraryButton, &holdersButton})
        button->SetDisabled(!isInteractable);
    dailyBonus.SetInteractable(isInteractable);
}

void MainMenuScreen::OnBackButtonClick()
{
    // A popup alone over the menu is not on top of the popup stack, so the back key comes here.
    if (UIManager::IsPopupShow(EPopupType::SettingsPopup))
        return UIManager::GetPopup(EPopupType::SettingsPopup)->OnBackButtonClick();
    // The others that come up over the menu by themselves close unanswered. The UI manager's own popups, the quit
    // question among them, have had the key already.
    for (const EPopupType popupType :
        {EPopupType::StarterKitPopup, EPopupType::DailyBonusActivePopup, EPopupType::DailyBonusInactivePopup}) {
        // Unknown tells the popup's callback that no button was chosen.
        if (UIManager::IsPopupShow(popupType))
            return UIManager::GetPopup(popupType)->Close(PopupBase::EBtnClicked::Unknown);
    }
    PlaySfx(ESfxType::Click);
    const auto onExitGamePopupClose = [](PopupBase::EBtnClicked answer) {
        // Closing the question in another way than by the first button leaves the game running.
        if (answer == PopupBase::EBtnClicked::FirstBtn)
            Platform::Current().Quit();
    };
    UIManager::ShowTwoButtonsPopup(ScriptLocalization::PUP_EXIT_GAME(), onExitGamePopupClose,
        ScriptLocalization::PUP_BTN_YES(), ScriptLocalization::PUP_BTN_NO());
}

void MainMenuScreen::Update()
{
    // Without a change there is nothing to do, which spares setting the buttons anew on each call.
    if (!IsShown() || CurrentPlayer::IsOnline() == m_wasOnline)
        return;
    UpdateByConnectionChange();
    // The flag holds the new state by now. Going from online to offline disables the buttons and
    // leaves a waiting screen alone; coming back enables them and hides it.
    if (m_wasOnline)
        UIManager::HideWaitingScreen();
}

void MainMenuScreen::OnShow()
{
    // Allows the message about an invalid login once more for this showing.
    m_isInvalidAuthErrorShowed = false;
    rankUI.FollowPlayer();
    UpdateByConnectionChange();
    if (ServerManager::IsReady())
        dailyBonus.OnShow();
    GameManager::Instance()->CheckStarterPackReward();
}

void MainMenuScreen::OnHide()
{
    UIManager::HidePopup(EPopupType::SettingsPopup);
    dailyBonus.OnHide();
}

void MainMenuScreen::OnLogin(UserProfileObject&)
{
    if (IsShown())
        dailyBonus.OnShow();
}

void MainMenuScreen::OnServerError(const BackendError& error)
{
    // An error that meets one of these conditions is dropped, not queued. The flag is set after
    // this test, so a dropped error does not use up the one message, and a later error can still
    // show it.
    if (error.Code != EBackendErrorCode::InvalidAuth || m_isInvalidAuthErrorShowed || !IsShown()
        || UIManager::IsOneButtonPopupShow() || !GameManager::Instance()->IsCarefulPopupShowed())
        return;
    m_isInvalidAuthErrorShowed = true;
    UIManager::ShowOneButtonPopup(ScriptLocalization::PUP_SERVER_INVALID_AUTH(), {}, ScriptLocalization::PUP_BTN_OK());
}

// Stores the state before applying it, so that Update compares against what the buttons really
// show.
void MainMenuScreen::UpdateByConnectionChange()
{
    m_wasOnline = CurrentPlayer::IsOnline();
    rankUI.SetOff(!m_wasOnline);
    SetInternetDependencyButtonsInteractable(m_wasOnline);
}

void MainMenuScreen::OnHoldersBtnClick()
{
    PlaySfx(ESfxType::Click);
    OpenLibrary([](ILibraryScreen& library) { library.ShowHolders(""); });
}

} // namespace Skarn
