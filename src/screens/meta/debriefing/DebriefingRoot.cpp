/*
 * Fills the panel of a battle's outcome from its rewards. Init gathers the chests and their badge
 * terms into two lists that share their indices, and ToggleContent rebuilds the tiles from them,
 * as closed chests or as contents. The combat awards stand apart: Init fills them and only Deinit
 * clears them.
 */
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
    // Init may run again on the same panel, and leftovers would otherwise add up.
    Deinit();
    SetWin(isWin);
    if (battleRewards.BattleReward)
        AddRewardTiles(combatAwards, *battleRewards.BattleReward, ERewardSource::Combat);

    if (battleRewards.DailyReward) {
        // Only the copy gets the fixed chest id; the battle's own reward data stays as it is.
        m_battleChestDatas.emplace_back(*battleRewards.DailyReward).ChestId = "CommonChest";
        m_badges.emplace_back("SCR_DEBRIEFING_DAILY_FLOAT_TEXT");
    }
    if (battleRewards.RankReward) {
        m_battleChestDatas.push_back(*battleRewards.RankReward);
        m_badges.emplace_back("SCR_DEBRIEFING_RANK_FLOAT_TEXT");
    }
    std::ranges::copy(battleRewards.Chests, std::back_inserter(m_battleChestDatas));
    // Pads with empty terms: for a daily chest and two of the battle's own, one badge grows to
    // three, so m_badges[index] is valid for each chest.
    m_badges.resize(m_battleChestDatas.size());

    ToggleContent(ContentType::Chests);
    ShowButtonsOfMode();
    SetActive(true);
}

void DebriefingRoot::Deinit()
{
    SetActive(false);
    m_battleChestDatas.clear();
    m_badges.clear();
    combatAwards.Clear();
    ToggleContent(ContentType::Undefined);
}

void DebriefingRoot::ToggleContent(ContentType content)
{
    // Undefined matches neither branch below, so both lists stay empty and hidden.
    chests.Clear();
    rewards.Clear();
    for (std::size_t index = 0; index < m_battleChestDatas.size(); ++index) {
        const BattleChestData& chest = m_battleChestDatas[index];
        if (content == ContentType::Rewards) {
            AddRewardTiles(rewards, chest);
        } else if (content == ContentType::Chests) {
            ChestReward& tile = chests.Add();
            tile.SetData(ChestRewardData::Of(chest.ChestId));
            tile.DisplayData();
            if (!m_badges[index].empty())
                tile.badgeText.SetTerm(m_badges[index]);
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
    // Other modes leave the buttons as they were.
    if (mode != EGameMode::Single && mode != EGameMode::Duel)
        return;
    repeatButton.SetActive(mode == EGameMode::Single);
    chooseButton.SetActive(mode == EGameMode::Single);
    duelRepeatButton.SetActive(mode == EGameMode::Duel);
}

} // namespace Skarn
