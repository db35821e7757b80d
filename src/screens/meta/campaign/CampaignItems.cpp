/*
 * Fills the tiles of the dungeon and level lists from the player's progress and the settings
 * tables. Each constructor sets up its tile once from the data it is given, and the tile keeps
 * that data for later clicks. A level's play button ends in OnPlayButtonClick, which passes the
 * choice to the hero selection and starts the mode.
 */
#include "screens/meta/campaign/CampaignItems.h"

#include "core/GameManager.h"
#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "net/battle/BattleManager.h"
#include "screens/meta/selection/HeroSelectionScreen.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

const DungeonsSettings& Dungeons()
{
    return SkarnSettings::Instance()->DungeonsSettings();
}

/// In the order in which the rarities first occur.
OrderedMap<ChestRarity, unsigned> CountChests(const std::string& stageId)
{
    // Levels with chests of rarity A, then B, then A and A give A 3 and B 1. An unknown stage
    // gives no counts, and so no reward tiles.
    OrderedMap<ChestRarity, unsigned> counts;
    if (const std::vector<LevelData>* levels = Dungeons().GetLevelDatas(stageId)) {
        for (const LevelData& level : *levels) {
            for (const ChestRarity rarity : level.chestsRarities)
                ++counts[rarity];
        }
    }
    return counts;
}

} // namespace

DungeonItem::DungeonItem(DungeonItemData data)
    : m_data(std::move(data))
{
    SetName(m_data.Id);
    SetLocked(!m_data.Opened);
    SetCompleted(m_data.Completed);
    nameText.SetText(Format("{0} {1}", ScriptLocalization::SCR_DUNGEON_TITLE(), m_data.Index + 1));
    frameImage.SetPicture(Dungeons().GetStageFrameIcon(m_data.Id));
    iconImage.SetPicture(Dungeons().GetStageIcon(m_data.Id));
    for (const auto& [rarity, count] : CountChests(m_data.Id))
        dungeonRewards.Add().DisplayRarity(rarity, count);
}

LevelItem::LevelItem(LevelItemData data, std::function<void(const std::string&)> bossButtonAction)
    : m_data(std::move(data))
{
    const int number = m_data.LevelIndex + 1;
    // The table counts levels from 1, the progress from 0. For a level it lacks, a default row
    // stands in, so the code below needs no null checks.
    const LevelData* found = Dungeons().GetLevelData(m_data.StageId, number);
    const LevelData row = found ? *found : LevelData();
    const std::string charId = EnumHelpers::ToString(row.fighterId);

    SetName(Format("level{0}", number));
    SetLocked(!m_data.Opened);
    SetCompleted(m_data.Completed);
    nameText.SetText(Format("{0} {1}", ScriptLocalization::PUP_HERO_INFO_LEVEL(), number));
    descriptionText.SetText(Format(
        "{0} {1} - {2}", ScriptLocalization::SCR_CHOOSE_DUNGEON_LVL(), row.heroLevelRange.min, row.heroLevelRange.max));
    iconImage.SetPicture(
        row.useCustomIcon ? row.customIcon : SkarnSettings::Instance()->CharactersSettings().GetCharacterIcon(charId));

    chestReward.SetActive(!row.chestsRarities.empty());
    // Guards front(), which must not be called on an empty list of chests.
    if (chestReward.Active())
        chestReward.DisplayRarity(row.chestsRarities.front(), 1);
    chestReward.ToggleCheckIcon(m_data.Completed);

    tipButton.SetActive(row.isBoss);
    tipButton.OnClick.Add(this, [bossButtonAction, charId] { bossButtonAction(charId); });
    playButton.SetActive(m_data.Opened);
    playButton.OnClick.Add(this, &LevelItem::OnPlayButtonClick);
}

void LevelItem::OnPlayButtonClick()
{
    // The play button is hidden on a locked level, but DungeonSelectionScreen also calls this
    // method when such a level is tapped, and that tap ends here with the popup.
    if (Locked()) {
        UIManager::ShowOneButtonPopup(ScriptLocalization::PUP_LEVEL_LOCKED(), {}, ScriptLocalization::PUP_BTN_OK());
        return;
    }
    BattleManager::EndBattle(true);
    PlaySfx(ESfxType::Click);
    // The hero selection counts from 1, while the mode started below counts from 0: the third
    // level of the first dungeon is 1 and 3 here, but 0 and 2 there.
    HeroSelectionScreen::SetDungeonId(m_data.StageIndex + 1);
    HeroSelectionScreen::SetLevelId(m_data.LevelIndex + 1);
    GameManager::Instance()->StartDungeomMode(m_data.StageIndex, m_data.LevelIndex);
}

} // namespace Skarn
