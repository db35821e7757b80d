/*
 * Fills the rank popup and animates the new rank's icon when it shows.
 */
#include "screens/meta/debriefing/RankUpPopup.h"

namespace Skarn {

void RankUpPopup::Init(const std::optional<ChestRewardData>& chest)
{
    chestReward.SetActive(chest.has_value());
    if (chest) {
        chestReward.SetData(*chest);
        chestReward.DisplayData();
    }
}

void RankUpPopup::OnShow()
{
    PopupBase::OnShow();
    playerRankUI.FollowPlayer();
    rankVFX.Launch();
    // The icon starts small, and OutElastic swings it past full size before it settles.
    playerRankUI.rankIcon.SetScale(0.3f);
    Tween::Scale(playerRankUI.rankIcon, 1, 0.9f).Ease(QEasingCurve::OutElastic);
}

} // namespace Skarn
