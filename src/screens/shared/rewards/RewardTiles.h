#pragma once

#include "data/tables/DungeonsSettings.h"
#include "screens/shared/gear/GearItem.h"
#include "screens/shared/rewards/BattleChestData.h"

namespace Skarn {

/// A picture with an amount below it. Every kind is drawn by RewardTile.qml.
class BaseReward : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Image, image)
    SKARN_WIDGET(Label, amountText)

public:
    using Widget::Widget;

    void SetAmount(unsigned amount) { amountText.SetText("X " + std::to_string(amount)); }
};

class XpReward final : public BaseReward {
public:
    XpReward();
};

class CoinReward final : public BaseReward {
public:
    CoinReward();
};

class FragmentReward : public BaseReward {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseReward::BaseReward;

    void SetIcon(std::string picture) { image.SetPicture(std::move(picture)); }
};

class GearReward : public BaseReward {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(BaseGearItem, gearItem)

public:
    using BaseReward::BaseReward;

    void SetGearItem(GearItemData gearItemData) { gearItem.Init(std::move(gearItemData)); }
};

/// Some chests of one kind.
struct ChestRewardData {
    /// With the colour from the reward table.
    static ChestRewardData Of(const std::string& chestId, unsigned amount = 1);

    void AddAmount(unsigned amount) { Amount += amount; }
    void SubtractAmount(unsigned amount) { Amount -= amount; }

    std::string Id{};
    QColor Color{};
    unsigned Amount = 0;
};

/// A chest that glows in its colour (the widget's tint). Its style is "selected" while it is the one to open.
class ChestReward : public BaseReward {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Widget, checkIconImage)
    SKARN_WIDGET(Button, button)
    /// Why the chest came, under it; empty for none.
    SKARN_WIDGET(Label, badgeText)

public:
    explicit ChestReward(QObject* parent = nullptr, const char* name = "");

    Skarn::ChestRewardData& ChestRewardData() { return m_chestRewardData; }
    void SetData(Skarn::ChestRewardData data) { m_chestRewardData = std::move(data); }
    void DisplayData();
    /// Shows chests that are known by their rarity alone.
    void DisplayRarity(ChestRarity rarity, unsigned amount);
    /// Marks the chest as taken.
    void ToggleCheckIcon(bool enable);

    /// Until it has one, the tile lets touches through to whatever holds it.
    void SetOnButtonClickAction(std::function<void(ChestReward&)> action);
    void InvokeButton() { button.click(); }

private:
    Skarn::ChestRewardData m_chestRewardData;
};

/// The picture of a chest; an unknown kind looks plain.
std::string ChestPicture(const std::string& chestId, bool isOpen = false);

enum class ERewardSource {
    Chest,
    /// A battle's own award: its gear has no count, and its fragments may be named by a hero.
    Combat,
};

/// Appends the tiles of a chest's contents: experience, gear, coins, fragments.
void AddRewardTiles(List<BaseReward>& tiles, const BattleChestData& chest, ERewardSource source = ERewardSource::Chest);

} // namespace Skarn
