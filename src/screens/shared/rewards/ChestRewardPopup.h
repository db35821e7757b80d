#pragma once

#include "screens/shared/rewards/RewardTiles.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// Lists what one chest held.
class ChestRewardPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, chestNameText)
    /// The open chest, with the colour of its glow as tint.
    SKARN_WIDGET(Image, glowImage)
    SKARN_WIDGET(Button, closeBtn)
    SKARN_LIST(BaseReward, rewards)

public:
    ChestRewardPopup();

    void Init(const BattleChestData& chest);
    /// Runs once, when the popup hides in whatever way.
    void SetOnClickAction(std::function<void()> onComplete) { m_onComplete = std::move(onComplete); }

private:
    void OnShow() override;
    void OnHide() override;

    std::function<void()> m_onComplete;
};

} // namespace Skarn
