#pragma once

#include "screens/shared/player/PlayerRankUI.h"
#include "screens/shared/rewards/RewardTiles.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// One rank and the chest that it brings.
class PlayerRankRewardElement : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(RankUIIcon, rankIcon)
    SKARN_WIDGET(ChestReward, chest)
    SKARN_PROPERTY(bool, current, Current, false)
    SKARN_PROPERTY(bool, reached, Reached, false)

public:
    /// `rarity` counts from 0 for a common chest; a negative one stands for no chest.
    void Init(int rank, int userProfileLevel, int rarity);
};

/// Lists every rank with its reward.
class PlayerRankPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(PlayerRankRewardElement, playerRankElementList)
    SKARN_WIDGET(Button, exitButton)

public:
    PlayerRankPopup();

    void OnBackButtonClick() override;

private:
    void OnShow() override;
};

} // namespace Skarn
