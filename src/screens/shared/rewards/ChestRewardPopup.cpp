/*
 * Fills a popup with one chest's name, picture and reward tiles, lets the tiles pop in when it
 * shows, and clears them when it hides.
 */
#include "screens/shared/rewards/ChestRewardPopup.h"

#include "data/tables/SkarnSettings.h"

namespace Skarn {

ChestRewardPopup::ChestRewardPopup()
{
    CloseOnClick(closeBtn, EBtnClicked::FirstBtn);
}

void ChestRewardPopup::Init(const BattleChestData& chest)
{
    const RewardsSettings& table = SkarnSettings::Instance()->RewardsSettings();
    chestNameText.SetText(table.GetChestName(chest.ChestId));
    glowImage.SetTint(table.GetChestColor(chest.ChestId));
    glowImage.SetPicture(ChestPicture(chest.ChestId, true));
    rewards.Clear();
    AddRewardTiles(rewards, chest);
}

void ChestRewardPopup::OnShow()
{
    constexpr float PopSeconds = 0.3f;
    constexpr float SecondsBetweenTiles = 0.1f;
    for (int i = 0; i < rewards.Count(); ++i) {
        // Tiles wait at scale 0 until their turn, at 0.1, 0.2, 0.3 seconds and so on.
        rewards.At(i).SetScale(0);
        Tween::Scale(rewards.At(i), 1, PopSeconds)
            .Delay(float(i + 1) * SecondsBetweenTiles)
            .Ease(QEasingCurve::OutBack);
    }
    rewards.ScrollTo(0);
    PopupBase::OnShow();
}

void ChestRewardPopup::OnHide()
{
    PopupBase::OnHide();
    rewards.Clear();
    // The action is taken out before it runs, so it cannot run twice and may itself set a new one.
    if (const auto onComplete = std::exchange(m_onComplete, {}))
        onComplete();
}

} // namespace Skarn
