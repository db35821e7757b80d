#include "screens/meta/debriefing/DebriefingRoot.h"

#include "core/GameManager.h"

namespace Skarn {

DebriefingRoot::DebriefingRoot(QObject* parent, const char* name)
    : Widget(parent, name)
{
    SetActive(false);
    duelRepeatButton.SetActive(false);
}

void DebriefingRoot::Init(bool isWin, const BattleRewardStruct& battleRewards)
{
    Deinit();
    SetWin(isWin);
    if (battleRewards.BattleReward)
        AddRewardTiles(combatAwards, *battleRewards.BattleReward, ERewardSource::Combat);

    if (battleRewards.DailyReward) {
        m_battleChestDatas.emplace_back(*battleRewards.DailyReward).ChestId = "CommonChest";
        chestTexts.Add().SetTerm("SCR_DEBRIEFING_DAILY_FLOAT_TEXT");
    }
    if (battleRewards.RankReward) {
        m_battleChestDatas.push_back(*battleRewards.RankReward);
        chestTexts.Add().SetTerm("SCR_DEBRIEFING_RANK_FLOAT_TEXT");
    }
    std::ranges::copy(battleRewards.Chests, std::back_inserter(m_battleChestDatas));

    ToggleContent(ContentType::Chests);
    ShowButtonsOfMode();
    SetActive(true);
}

void DebriefingRoot::Deinit()
{
    SetActive(false);
    m_battleChestDatas.clear();
    combatAwards.Clear();
    chestTexts.Clear();
    ToggleContent(ContentType::Undefined);
}

void DebriefingRoot::ToggleContent(ContentType content)
{
    chests.Clear();
    rewards.Clear();
    for (const BattleChestData& chest : m_battleChestDatas) {
        if (content == ContentType::Rewards) {
            AddRewardTiles(rewards, chest);
        } else if (content == ContentType::Chests) {
            ChestReward& tile = chests.Add();
            tile.SetData(ChestRewardData::Of(chest.ChestId));
            tile.DisplayData();
        }
    }
    chests.SetActive(!chests.IsEmpty());
    rewards.SetActive(!rewards.IsEmpty());
    rewards.ScrollTo(0);
}

void DebriefingRoot::ToggleButtons(bool enable)
{
    for (SimpleButton* button : {&repeatButton, &chooseButton, &duelRepeatButton})
        button->SetDisabled(!enable);
}

void DebriefingRoot::ShowButtonsOfMode()
{
    const EGameMode mode = GameManager::Instance()->CurrentGameMode();
    if (mode != EGameMode::Single && mode != EGameMode::Duel)
        return;
    repeatButton.SetActive(mode == EGameMode::Single);
    chooseButton.SetActive(mode == EGameMode::Single);
    duelRepeatButton.SetActive(mode == EGameMode::Duel);
}

} // namespace Skarn
