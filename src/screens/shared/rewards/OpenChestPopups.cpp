/*
 * Deals out a list of chests one at a time. Init queues the chests by id, one tile for each id,
 * and a click on a tile makes its kind the current one. A swipe on the sachet or the open-all
 * button leads to OnSachetStartOpen, which takes one chest from the current queue and hands it to
 * ShowReward. Closing that reward runs OnRewardClosed: it hides the popup once no tile is left,
 * and otherwise readies the sachet or, in open-all mode, opens the next chest. A tile lives just
 * as long as its queue holds a chest.
 */
#include "screens/shared/rewards/OpenChestPopups.h"

#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "screens/shared/rewards/ChestRewardPopup.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

ChestRewardPopup* RewardPopup()
{
    return UIManager::GetPopup<ChestRewardPopup>(EPopupType::ChestRewardPopup);
}

/// A card's heroes are not listed among the contents.
BattleChestData ContentsOf(const ChestData& cardChest)
{
    // Clamped before the cast, as a negative number would wrap: -5 coins become 0, not 4294967291.
    BattleChestData chest{.ChestId = cardChest.ChestId, .Coins = unsigned(std::max(cardChest.Resource.Coins, 0))};
    for (const auto& [gearId, count] : cardChest.Gear)
        chest.Gear[gearId] = std::to_string(count);
    for (const auto& [classId, count] : cardChest.Shards)
        chest.Shards[classId] = unsigned(std::max(count, 0));
    return chest;
}

} // namespace

ChestOpeningPopup::ChestOpeningPopup()
{
    openSachet.SachetStartOpen.Add(this, &ChestOpeningPopup::OnSachetStartOpen);
    openAllButton.OnClick.Add(this, &ChestOpeningPopup::OnOpenAllBtnClick);
    exitButton.OnClick.Add(this, &ChestOpeningPopup::OnExitBtnClick);
}

void ChestOpeningPopup::Init(const std::vector<BattleChestData>& chestList)
{
    chests.Clear();
    m_chestDatas.clear();
    for (const BattleChestData& chest : chestList) {
        auto& group = m_chestDatas[chest.ChestId];
        if (group.empty())
            chests.Add().SetData(ChestRewardData::Of(chest.ChestId, 0));
        group.push_back(chest);
    }
    // A second pass, since the queue sizes are known only now. Ids A, B, A give two tiles, with
    // amounts 2 and 1.
    for (ChestReward* tile : chests.Items()) {
        tile->ChestRewardData().AddAmount(unsigned(m_chestDatas[tile->ChestRewardData().Id].size()));
        tile->DisplayData();
        tile->SetOnButtonClickAction([this](ChestReward& clicked) { OnChestRewardClicked(clicked); });
    }
}

void ChestOpeningPopup::OnShow()
{
    PopupBase::OnShow();
    m_isOpenAll = false;
    objectsToHide.SetActive(true);
    openSachet.Object().SetActive(true);
    SelectChest();
}

void ChestOpeningPopup::OnHide()
{
    // The player has left: no reward that is on its way may follow them.
    StopAllRoutines();
    if (ChestRewardPopup* reward = RewardPopup())
        reward->SetOnClickAction({});
    openSachet.ReturnToStartState();
    Init({});
    PopupBase::OnHide();
}

void ChestOpeningPopup::OnOpenAllBtnClick()
{
    m_isOpenAll = true;
    openSachet.Object().SetActive(false);
    OnSachetStartOpen();
}

void ChestOpeningPopup::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    Close(EBtnClicked::FirstBtn);
}

void ChestOpeningPopup::OnChestRewardClicked(ChestReward& tile)
{
    m_currentChestReward = &tile;
    for (ChestReward* other : chests.Items())
        other->SetStyle(other == &tile ? "selected" : "");

    const ChestRewardData& data = tile.ChestRewardData();
    chestNameText.SetText(SkarnSettings::Instance()->RewardsSettings().GetChestName(data.Id));
    chestNameText.SetTint(data.Color);
    openSachet.SetChest(data.Id);
}

void ChestOpeningPopup::SelectChest()
{
    // Goes through the tile's button, so the first chest is chosen just as by a touch.
    if (!chests.IsEmpty())
        chests.At(0).InvokeButton();
}

void ChestOpeningPopup::OnSachetStartOpen()
{
    if (!m_currentChestReward)
        return;
    objectsToHide.SetActive(false);
    // Taken before the wait, so the tile's amount drops as soon as the chest starts to open.
    const BattleChestData chest = TakeCurrentChest();
    // With open all the sachet is inactive and has no animation to wait for. After a swipe the
    // reward waits 3 seconds, while the sachet's scaling takes 0.7 + 0.8 = 1.5.
    if (m_isOpenAll)
        ShowReward(chest);
    else
        Delay(AnimationDuration, [this, chest] { ShowReward(chest); });
}

BattleChestData ChestOpeningPopup::TakeCurrentChest()
{
    ChestReward& tile = *m_currentChestReward;
    auto& group = m_chestDatas.at(tile.ChestRewardData().Id);
    // The queue cannot be empty here, because its tile is removed below together with its last
    // chest. This also keeps the unsigned amount from dropping below zero.
    BattleChestData chest = std::move(group.front());
    group.pop_front();

    tile.ChestRewardData().SubtractAmount(1);
    tile.DisplayData();
    if (group.empty())
        chests.Remove(tile);
    return chest;
}

void ChestOpeningPopup::ShowReward(const BattleChestData& chest)
{
    ChestRewardPopup* popup = RewardPopup();
    // Without a reward popup the chest counts as seen, so the sequence goes on instead of getting
    // stuck.
    if (!popup) {
        OnRewardClosed();
        return;
    }
    popup->Init(chest);
    popup->SetOnClickAction(Guard([this] { OnRewardClosed(); }));
    popup->Show();
}

void ChestOpeningPopup::OnRewardClosed()
{
    if (chests.IsEmpty()) {
        Hide();
        return;
    }
    // The weak pointer is empty once the tile has gone with the last chest of its kind; the first
    // remaining kind takes over.
    if (!m_currentChestReward)
        SelectChest();
    if (m_isOpenAll) {
        // A frame later, so that whoever is hiding all popups gets to hide this one too.
        Delay(0, [this] { OnSachetStartOpen(); });
    } else {
        objectsToHide.SetActive(true);
        openSachet.ReturnToStartState();
    }
}

void OpenChestPopup::Init(const std::vector<ChestData>& cardChests)
{
    std::vector<BattleChestData> chestList;
    std::ranges::transform(cardChests, std::back_inserter(chestList), ContentsOf);
    ChestOpeningPopup::Init(chestList);
}

} // namespace Skarn
