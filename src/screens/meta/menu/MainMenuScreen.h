/*
 * Declares the menu, whose two flags carry state from one call to the next: one limits a login
 * error to a single message per showing, the other remembers which connection state the widgets
 * were last set to.
 */
#pragma once

#include "platform/backend/BackendError.h"
#include "screens/meta/daily/DailyBonus.h"
#include "screens/shared/player/PlayerLabels.h"
#include "screens/shared/player/PlayerRankUI.h"
#include "ui/common/SimpleButton.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// Where the player lands after start-up and after every mode.
class MainMenuScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(ProfilePanel, profilePanel)
    SKARN_WIDGET(PlayerRankUI, rankUI)
    SKARN_WIDGET(CoinCounter, currencyCounter)
    SKARN_WIDGET(DailyBonus, dailyBonus)
    SKARN_WIDGET(SimpleButton, playButton)
    SKARN_WIDGET(SimpleButton, scanButton)
    SKARN_WIDGET(SimpleButton, previewButton)
    SKARN_WIDGET(SimpleButton, libraryButton)
    SKARN_WIDGET(SimpleButton, holdersButton)
    SKARN_WIDGET(Button, settingsButton)
    SKARN_WIDGET(Button, whatsNewButton)

public:
    MainMenuScreen();

    // Also sets the daily bonus, not just the buttons.
    void SetInternetDependencyButtonsInteractable(bool isInteractable);
    void OnBackButtonClick() override;

private:
    void Update() override;
    void OnShow() override;
    void OnHide() override;

    void OnLogin(UserProfileObject&);
    void OnServerError(const BackendError& error);
    void UpdateByConnectionChange();
    void OnHoldersBtnClick();

    // Set when the message is shown, cleared by OnShow.
    bool m_isInvalidAuthErrorShowed = false;
    // The true here is just a start value: OnShow replaces it with the real state through
    // UpdateByConnectionChange.
    bool m_wasOnline = true;
};

} // namespace Skarn
