/*
 * Runs the per-frame response to a lost network. While IsReachable is unset or returns true,
 * Update just takes the warning down; otherwise it decides on the warning, sends the player to the
 * main menu and closes the daily bonus popups, in that order.
 */
#include "ui/UIManager.h"

namespace Skarn {

void UIManager::Update()
{
    if (!IsReachable || IsReachable()) {
        HideBadConnectionPopup();
        return;
    }

    // Judged before the fallback, so it sees the screen the player was on: from LibraryScreen, in
    // a mode that needs no network, the warning waits until the main menu is on top.
    ShouldWarnOfBadConnection() ? ShowBadConnectionPopup() : HideBadConnectionPopup();
    FallBackToMainMenu();
    HideDailyBonusPopups();
}

bool UIManager::ShouldWarnOfBadConnection() const
{
    const EScreenType top = TopScreenType();
    const EGameMode mode = CurrentGameMode();
    const bool needsNetwork = top == EScreenType::MainMenuScreen || top == EScreenType::FriendsListScreen
        || top == EScreenType::ScanQrScreen || mode == EGameMode::Single || mode == EGameMode::Training
        || mode == EGameMode::Duel;

    const PanelBase* banner = GetPanel(EPanelType::Banner);
    const bool isCovered = (banner && banner->IsShown()) || IsTutorialShow() || IsTutorialPreviewShow();
    return needsNetwork && !isCovered;
}

void UIManager::FallBackToMainMenu()
{
    // The loading screen waits for the network by itself; there is no menu to go to before it is done.
    if (!TopScreen() || TopScreenType() == EScreenType::LoadingScreen)
        return;
    // Read before ShowScreen changes the top, so the callback runs on leaving and not on every
    // offline frame.
    const bool isLeaving = TopScreenType() != EScreenType::MainMenuScreen;
    ShowScreen(EScreenType::MainMenuScreen);
    HideWaitingScreen();
    if (isLeaving && OnFellBackToMainMenu)
        OnFellBackToMainMenu();
}

void UIManager::HideDailyBonusPopups()
{
    for (const EPopupType popupType : {EPopupType::DailyBonusActivePopup, EPopupType::DailyBonusInactivePopup}) {
        PopupBase* popup = GetPopup(popupType);
        if (popup && PopupBase::Find(typeid(*popup))) {
            popup->Hide();
            HideWaitingScreen();
        }
    }
}

} // namespace Skarn
