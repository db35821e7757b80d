#pragma once

#include "screens/shared/player/PlayerRankUI.h"
#include "screens/shared/rewards/RewardTiles.h"
#include "ui/common/VisualEffect.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// Celebrates a new rank and shows the chest that comes with it.
class RankUpPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(PlayerRankUI, playerRankUI)
    SKARN_WIDGET(ChestReward, chestReward)
    SKARN_WIDGET(VisualEffect, rankVFX)
    SKARN_WIDGET(Button, continueButton)

public:
    RankUpPopup() { CloseOnClick(continueButton, EBtnClicked::FirstBtn); }

    void Init(const std::optional<ChestRewardData>& chest);

private:
    void OnShow() override;
};

} // namespace Skarn
