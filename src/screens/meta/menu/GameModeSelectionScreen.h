#pragma once

#include "core/EGameMode.h"
#include "data/records/DailyRewardData.h"
#include "screens/shared/player/PlayerLabels.h"
#include "screens/shared/player/PlayerRankUI.h"
#include "ui/common/SimpleButton.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// The choice between the campaign, a duel and a training.
class GameModeSelectionScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(ProfilePanel, profilePanel)
    SKARN_WIDGET(PlayerRankUI, rankUI)
    SKARN_WIDGET(CoinCounter, currencyCounter)
    SKARN_WIDGET(SimpleButton, campaignModeBtn)
    SKARN_WIDGET(SimpleButton, duelModeBtn)
    SKARN_WIDGET(SimpleButton, trainingModeBtn)
    SKARN_WIDGET(Button, exitButton)
    SKARN_WIDGET(Widget, dailyBonusPanelObject)

public:
    GameModeSelectionScreen();

    /// Ends any battle and selects the mode, once the tracker runs.
    static void StartIfTrackerRuns(EGameMode mode);

    /// Only stores the mode, so no button is placed for it.
    void OnSingleModeBtnClick();
    void OnBackButtonClick() override { OnExitBtnClick(); }

private:
    void Update() override;
    void OnShow() override;

    void OnCampaignModeBtnClick();
    void OnExitBtnClick();
    void HandleDailyBonusPanel(const DailyRewardData& state);
};

} // namespace Skarn
