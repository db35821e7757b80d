#pragma once

#include "ar/activation/ActivationPopups.h"
#include "screens/shared/rewards/OpenSachet.h"
#include "screens/shared/rewards/RewardTiles.h"
#include "ui/views/PopupBase.h"

#include <deque>

namespace Skarn {

/// Lets the player open chests one by one, or all in a row. It hides after the last.
class ChestOpeningPopup : public PopupBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_CHILD(OpenSachet, openSachet)
    /// The chest's name, with the colour of its glow as tint.
    SKARN_WIDGET(Label, chestNameText)
    /// Everything but the chest itself; hidden while it opens.
    SKARN_WIDGET(Widget, objectsToHide)
    SKARN_WIDGET(Button, openAllButton)
    SKARN_WIDGET(Button, exitButton)
    SKARN_LIST(ChestReward, chests)

public:
    static constexpr float AnimationDuration = 3;

    ChestOpeningPopup();

    /// Chests of one kind share a tile.
    void Init(const std::vector<BattleChestData>& chestList);
    void OnBackButtonClick() override { OnExitBtnClick(); }

private:
    void OnShow() override;
    void OnHide() override;

    void OnOpenAllBtnClick();
    void OnExitBtnClick();
    void OnChestRewardClicked(ChestReward& tile);
    void SelectChest();
    void OnSachetStartOpen();
    BattleChestData TakeCurrentChest();
    void ShowReward(const BattleChestData& chest);
    void OnRewardClosed();

    std::map<std::string, std::deque<BattleChestData>> m_chestDatas;
    Weak<ChestReward> m_currentChestReward;
    bool m_isOpenAll = false;
};

/// Opens the chests won in a battle.
class OpenChestDebriefingPopup final : public ChestOpeningPopup { };

/// Opens the chests of a scanned card.
class OpenChestPopup final : public ChestOpeningPopup, public IOpenChestPopup {
public:
    void Init(const std::vector<ChestData>& cardChests) override;
};

} // namespace Skarn
