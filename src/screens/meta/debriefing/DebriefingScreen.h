#pragma once

#include "screens/meta/debriefing/DebriefingRoot.h"
#include "screens/shared/player/PlayerRankUI.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

/// The result of a battle. At its first showing it counts the rank up and opens the chests, and takes no input
/// meanwhile; when the player comes back to it from the profile, it lists everything at once.
class DebriefingScreen : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(DebriefingRoot, root)
    SKARN_WIDGET(PlayerRankUI, rankIndicator)
    SKARN_WIDGET(Label, dungeonAndLevelText)
    SKARN_WIDGET(Button, rankButton)
    SKARN_WIDGET(SimpleButton, exitButton)

public:
    DebriefingScreen();

    /// Follows the show with which a battle opens the screen, and no later one.
    void Init() override;
    void OnBackButtonClick() override;

private:
    void OnShow() override;
    void OnHide() override;

    void BlockInputs(bool isBlocked);
    void OnRankUpdated(bool rankUpdated);
    Routine PresentRewards(bool rankUpdated);
    void OnRepeatBtnClick();
    void OnChooseDungeonBtnClick();
    void OnExitBtnClick();

    std::optional<BattleChestData> m_rankReward;
};

} // namespace Skarn
