#pragma once

#include "screens/shared/rewards/RewardTiles.h"
#include "ui/common/SimpleButton.h"

namespace Skarn {

/// The panel of a battle's outcome: its awards, its chests or their contents, and the ways to go on.
///
/// It is no sub-view, since the back key must leave the screen rather than hide the panel.
class DebriefingRoot : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_PROPERTY(bool, win, Win, false)
    SKARN_LIST(BaseReward, combatAwards)
    /// A chest that the battle itself did not give says why under it.
    SKARN_LIST(ChestReward, chests)
    SKARN_LIST(BaseReward, rewards)
    SKARN_WIDGET(SimpleButton, repeatButton)
    SKARN_WIDGET(SimpleButton, chooseButton)
    SKARN_WIDGET(SimpleButton, duelRepeatButton)

public:
    enum class ContentType { Undefined, Chests, Rewards };

    explicit DebriefingRoot(QObject* parent = nullptr, const char* name = "");

    /// Shows the panel, with the chests still closed.
    void Init(bool isWin, const BattleRewardStruct& battleRewards);
    void Deinit();

    /// The daily chest, the rank chest, then the battle's own.
    const std::vector<BattleChestData>& BattleChestDatas() const { return m_battleChestDatas; }
    void ToggleContent(ContentType content);
    void ToggleButtons(bool enable);

private:
    void ShowButtonsOfMode();

    std::vector<BattleChestData> m_battleChestDatas;
    /// The term of each chest's badge, empty for none.
    std::vector<std::string> m_badges;
};

} // namespace Skarn
