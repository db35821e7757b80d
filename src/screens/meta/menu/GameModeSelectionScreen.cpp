/*
 * Leads from the mode menu into a training, a duel or the campaign. Training goes through
 * StartIfTrackerRuns, which does nothing until the tracker runs; a duel skips that check and has
 * the camera prepared instead. The campaign needs the player's progress, which is taken as known
 * or fetched first. Update matches the buttons to the connection and the tracker, and OnShow calls
 * it so that they are right at once.
 */
#include "screens/meta/menu/GameModeSelectionScreen.h"

#include "ar/session/ArManager.h"
#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "net/battle/BattleManager.h"
#include "net/reachability/NetworkManager.h"
#include "screens/meta/campaign/Campaign.h"
#include "screens/shared/player/CurrentPlayer.h"
#include "ui/UIManager.h"

namespace Skarn {

void GameModeSelectionScreen::StartIfTrackerRuns(EGameMode mode)
{
    // Checked here as well as in Update, since this method is public and can be called without the
    // training button.
    if (!ArManager::IsRunning())
        return;
    BattleManager::EndBattle(true);
    PlaySfx(ESfxType::Click);
    GameManager::Instance()->SelectGameMode(mode);
}

GameModeSelectionScreen::GameModeSelectionScreen()
{
    campaignModeBtn.OnClick.Add(this, &GameModeSelectionScreen::OnCampaignModeBtnClick);
    trainingModeBtn.OnClick.Add(this, [] { StartIfTrackerRuns(EGameMode::Training); });
    duelModeBtn.OnClick.Add(this, [] {
        BattleManager::EndBattle(true);
        PlaySfx(ESfxType::Click);
        GameManager::Instance()->PrepareCameraBeforeDuel();
    });
    exitButton.OnClick.Add(this, &GameModeSelectionScreen::OnExitBtnClick);
    GameManager::Instance()->DailyRewardDataChanged.Add(this, &GameModeSelectionScreen::HandleDailyBonusPanel);
}

void GameModeSelectionScreen::OnSingleModeBtnClick()
{
    StartIfTrackerRuns(EGameMode::Single);
}

void GameModeSelectionScreen::Update()
{
    rankUI.UpdateByConnectionChange();
    campaignModeBtn.SetDisabled(!CurrentPlayer::IsOnline());
    trainingModeBtn.SetDisabled(!ArManager::IsRunning());
}

void GameModeSelectionScreen::OnShow()
{
    rankUI.FollowPlayer();
    HandleDailyBonusPanel(GameManager::Instance()->DailyRewardData());
    Update();
}

void GameModeSelectionScreen::OnCampaignModeBtnClick()
{
    PlaySfx(ESfxType::Click);
    if (const DungeonState* progress = Campaign::KnownProgress()) {
        Campaign::StartDungeonSelection(*progress);
        return;
    }
    // The progress is kept before the check that the screen is shown, so an answer that comes
    // after the player has left is not wasted. After a failed fetch nothing opens, and another
    // click asks again.
    Campaign::FetchProgress(Guard([this](bool success, const DungeonState& progress) {
        if (!success)
            return;
        Campaign::KeepProgress(progress);
        if (IsShown())
            Campaign::StartDungeonSelection(progress);
    }));
}

void GameModeSelectionScreen::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    UIManager::HideAllScreens();
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
}

void GameModeSelectionScreen::HandleDailyBonusPanel(const DailyRewardData& state)
{
    // Runs on each showing as well as on the change event, because the event alone would not set
    // the panel's first state.
    dailyBonusPanelObject.SetActive(state.Available && NetworkManager::IsReachable());
}

} // namespace Skarn
