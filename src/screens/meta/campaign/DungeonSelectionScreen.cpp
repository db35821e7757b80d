/*
 * Lets the player pick a dungeon and then one of its levels. Init turns the progress into dungeon
 * tiles and selects one; selecting a dungeon rebuilds the level tiles from the data that its tile
 * holds and selects a level in turn. Starting a level is left to LevelItem, and the boss button
 * comes back here through the callback given to it. At most one tile of each list is selected at a
 * time.
 */
#include "screens/meta/campaign/DungeonSelectionScreen.h"

#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "ui/UIManager.h"
#include "ui/common/ScrollEjector.h"

namespace Skarn {

constexpr const char* FinalBoss = "boss_01_dragon";

DungeonSelectionScreen::DungeonSelectionScreen()
{
    exitButton.OnClick.Add(this, &DungeonSelectionScreen::OnExitBtnClick);
    infoButton.OnClick.Add(this, [] {
        UIManager::Instance()->TutorialShow(ETutorialScreenType::ChooseDungeon);
        PlaySfx(ESfxType::Click);
    });
    arToggleButton.OnClick.Add(this, [](std::uint8_t) { PlaySfx(ESfxType::Click); });
    // The switch writes the mode straight to GameData, from which OnShow reads it back.
    arToggleButton.activeBoundEvent.Add(this, [] { GameData::Instance()->SetIsArMode(true); });
    arToggleButton.inactiveBoundEvent.Add(this, [] { GameData::Instance()->SetIsArMode(false); });
}

void DungeonSelectionScreen::Init(const DungeonState& progress)
{
    // Both lists are emptied, as the level tiles belong to a dungeon of the old progress.
    dungeonItems.Clear();
    levelItems.Clear();

    DungeonItem* chosen = nullptr;
    for (const auto& [stageId, stage] : progress.Stages) {
        Log::Info(Format("Stage Id: {0}; Stage Index: {1}; Stage Completed: {2}; Stage Opened: {3}; "
                         "Last Unlocked Level: {4}; Level Count: {5};",
            stageId, stage.StageIndex, stage.Completed, stage.Opened, stage.Level, stage.Count));
        DungeonItem& dungeon = dungeonItems.Add(DungeonItemData::Of(stageId, stage));
        // The handler holds a reference to its tile, so a tile must keep its address as long as
        // its button can be clicked.
        dungeon.buttonZone.OnClick.Add(this, [this, &dungeon] { OnDungeonClick(dungeon); });
        // The first stage is the fallback, and each opened one after it takes its place: with the
        // first two of three opened, the second is chosen.
        if (!chosen || stage.Opened)
            chosen = &dungeon;
    }
    if (chosen)
        Select(*chosen);
}

void DungeonSelectionScreen::OnShow()
{
    dungeonItems.ScrollTo(0);
    arToggleButton.SetActiveStateTo(GameData::Instance()->IsArMode());
    UIManager::Instance()->TryTutorialShow(ETutorialScreenType::ChooseDungeon);
}

void DungeonSelectionScreen::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    UIManager::HideAllScreens();
    UIManager::ShowScreen(EScreenType::GameModeSelectionScreen);
}

void DungeonSelectionScreen::OnDungeonClick(DungeonItem& dungeon)
{
    PlaySfx(ESfxType::Click);
    // The first tap shows a locked dungeon's levels; the second says why it cannot be entered.
    if (dungeon.Selected() && dungeon.Locked())
        UIManager::ShowOneButtonPopup(ScriptLocalization::PUP_DUNGEON_LOCKED(), {}, ScriptLocalization::PUP_BTN_OK());
    // Runs after the popup as well, so a tap always rebuilds the level list.
    Select(dungeon);
}

void DungeonSelectionScreen::Select(DungeonItem& dungeon)
{
    for (DungeonItem* other : dungeonItems.Items())
        other->SetSelected(other == &dungeon);
    // A dungeon without a picture leaves the previous landscape in place.
    if (!dungeon.iconImage.Picture().empty())
        SetLandscape(QString::fromStdString(dungeon.iconImage.Picture()));

    levelItems.Clear();
    LevelItem* chosen = nullptr;
    for (const LevelItemData& data : dungeon.Data().LevelItemsData) {
        LevelItem& level = levelItems.Add(data, [this](const std::string& charId) { ShowBoss(charId); });
        level.buttonZone.OnClick.Add(this, [this, &level] {
            PlaySfx(ESfxType::Click);
            // For a locked level OnPlayButtonClick only explains that it is locked; an open one is
            // merely selected here and starts from its own play button.
            level.Locked() ? level.OnPlayButtonClick() : Select(level);
        });
        // Picks the last level that is open but not completed: with Level 2 of 5 that is index 2.
        // When there is none, as in a completed dungeon, the first level stays chosen.
        if (!chosen || (data.Opened && !data.Completed))
            chosen = &level;
    }
    if (chosen)
        Select(*chosen);
    // Comes after the tiles have been added, since the position refers to the full list. A dungeon
    // without levels passes no position.
    ScrollEjector{&levelItems}.SetVerticalScrollPosition(CalculateLevelScrollPosition(dungeon.Data().LevelItemsData));
}

void DungeonSelectionScreen::Select(LevelItem& level)
{
    for (LevelItem* other : levelItems.Items())
        other->SetSelected(other == &level);
}

void DungeonSelectionScreen::ShowBoss(const std::string& charId)
{
    PlaySfx(ESfxType::Click);
    // The page gets its characters before it is shown, and the final boss is paired with the enemy
    // of whichever level was tapped.
    characterInfoRoot.Init(FinalBoss, charId);
    characterInfoRoot.Show();
}

} // namespace Skarn
