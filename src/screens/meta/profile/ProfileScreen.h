/*
 * Puts the profile widgets on one screen, with a button each for editing, rank, tutorial and
 * leaving. The widgets fill in most of the content themselves, and the screen handles the
 * navigation.
 */
#pragma once

#include "screens/meta/profile/EditProfilePanel.h"
#include "screens/shared/player/PlayerLabels.h"
#include "screens/shared/player/PlayerRankUI.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// The player's name, avatar, rank and collection at a glance.
class ProfileScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(ProfilePanel, profilePanel)
    SKARN_WIDGET(PlayerRankUI, rankUI)
    SKARN_WIDGET(CoinCounter, currencyCounter)
    SKARN_WIDGET(CollectedCardsCountText, collectedCardsCountText)
    SKARN_WIDGET(EditProfilePanel, editProfilePanel)
    SKARN_WIDGET(Button, editButton)
    SKARN_WIDGET(Button, rankButton)
    SKARN_WIDGET(Button, tutorialButton)
    SKARN_WIDGET(Button, backButton)

public:
    ProfileScreen();

    void GoBack() override;
    // Closes an open popup or edit panel first, where GoBack leaves at once.
    void OnBackButtonClick() override;

private:
    void OnShow() override;
    void OnHide() override;
};

} // namespace Skarn
