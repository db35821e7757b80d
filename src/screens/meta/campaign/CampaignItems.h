#pragma once

#include "screens/meta/campaign/DungeonItemData.h"
#include "screens/shared/rewards/RewardTiles.h"

namespace Skarn {

/// An entry of the dungeon or level list, which may be locked and may be the selected one.
class BaseItem : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Button, buttonZone)
    SKARN_WIDGET(Label, nameText)
    SKARN_WIDGET(Image, iconImage)
    SKARN_PROPERTY(bool, locked, Locked, true)
    SKARN_PROPERTY(bool, selected, Selected, false)
    SKARN_PROPERTY(bool, completed, Completed, false)
};

/// A dungeon with its landscape, its boss and the chests that its levels hold.
class DungeonItem : public BaseItem {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, frameImage)
    SKARN_LIST(ChestReward, dungeonRewards)

public:
    explicit DungeonItem(DungeonItemData data);

    const DungeonItemData& Data() const { return m_data; }

private:
    DungeonItemData m_data;
};

/// A level with its enemy, its chest and the button that starts it.
class LevelItem : public BaseItem {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, descriptionText)
    SKARN_WIDGET(ChestReward, chestReward)
    SKARN_WIDGET(Button, tipButton)
    SKARN_WIDGET(Button, playButton)

public:
    /// `bossButtonAction` is given the id of the level's enemy.
    LevelItem(LevelItemData data, std::function<void(const std::string&)> bossButtonAction);

    void OnPlayButtonClick();

private:
    LevelItemData m_data;
};

} // namespace Skarn
