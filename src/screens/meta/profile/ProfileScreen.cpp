/*
 * Wires the buttons of the profile screen and refreshes the rank and the card count each time it
 * is shown. Backing out goes one layer at a time: the rank popup, then the edit panel, then the
 * screen itself.
 */
#include "screens/meta/profile/ProfileScreen.h"

#include "core/sound/SoundManager.h"
#include "ui/UIManager.h"

namespace Skarn {

ProfileScreen::ProfileScreen()
{
    backButton.OnClick.Add(this, &ProfileScreen::GoBack);
    editButton.OnClick.Add(this, [this] {
        editProfilePanel.Toggle();
        PlaySfx(ESfxType::Click);
    });
    rankButton.OnClick.Add(this, [] {
        PlaySfx(ESfxType::Click);
        UIManager::ShowPopup(EPopupType::PlayerRankPopup);
    });
    tutorialButton.OnClick.Add(this, [] {
        PlaySfx(ESfxType::Click);
        UIManager::Instance()->TutorialShow(ETutorialScreenType::MenuProfileScreen);
    });
}

void ProfileScreen::GoBack()
{
    ScreenBase::GoBack();
    PlaySfx(ESfxType::ClickBack);
}

void ProfileScreen::OnBackButtonClick()
{
    // The rank button leaves an open edit panel as it is, so both can be up at once; the popup
    // then takes the key.
    if (UIManager::IsPopupShow(EPopupType::PlayerRankPopup)) {
        UIManager::GetPopup(EPopupType::PlayerRankPopup)->OnBackButtonClick();
    } else if (editProfilePanel.IsShow()) {
        PlaySfx(ESfxType::ClickBack);
        editProfilePanel.Hide();
    } else {
        GoBack();
    }
}

void ProfileScreen::OnShow()
{
    rankUI.FollowPlayer();
    UIManager::Instance()->TryTutorialShow(ETutorialScreenType::MenuProfileScreen);
    collectedCardsCountText.RefreshNumber();
}

void ProfileScreen::OnHide()
{
    // Either can still be open when the screen goes, and would otherwise outlast it.
    editProfilePanel.Hide();
    UIManager::HidePopup(EPopupType::PlayerRankPopup);
}

} // namespace Skarn
