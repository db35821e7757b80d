/*
 * Presents a finished battle and leads on to a repeat, the dungeons or the menu. OnShow fills the
 * panel with the contents already listed; Init, which follows it at the first showing, turns them
 * back into closed chests, blocks the input and starts the rank animation. RankUpdated then
 * reaches OnRankUpdated, which starts PresentRewards: rank popup, pause, chest popup, and at last
 * the contents and free input. OnHide can cut this short and then has to free the input itself.
 */
#include "screens/meta/debriefing/DebriefingScreen.h"

#include "battle/BattleController.h"
#include "core/GameManager.h"
#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "screens/meta/campaign/Campaign.h"
#include "screens/meta/debriefing/RankUpPopup.h"
#include "screens/shared/player/PlayerLabels.h"
#include "screens/shared/rewards/OpenChestPopups.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

constexpr float PauseBeforeChests = 1;

std::string TitleOf(const Battle& battle)
{
    // Outside the single mode the title is empty. The indices below count from zero, so dungeon 0
    // and level 2 are shown as 1 and 3.
    if (GameManager::Instance()->CurrentGameMode() != EGameMode::Single)
        return {};
    return Format("{0} {1} - {2}", ScriptLocalization::SCR_DEBRIEFING_DUNGEON(), battle.DungeonIndex() + 1,
        Format(ScriptLocalization::HUD_LEVEL_TITLE(), battle.LevelIndex() + 1));
}

Wait ShowUntilHidden(PopupBase& popup)
{
    popup.Show();
    // The wait holds the popup by reference, so the popup must outlive it.
    return WaitWhile([&popup] { return popup.IsShowed(); });
}

} // namespace

DebriefingScreen::DebriefingScreen()
{
    rankButton.OnClick.Add(this, ProfilePanel::TogglePanel);
    root.repeatButton.OnClick.Add(this, &DebriefingScreen::OnRepeatBtnClick);
    root.duelRepeatButton.OnClick.Add(this, &DebriefingScreen::OnRepeatBtnClick);
    root.chooseButton.OnClick.Add(this, &DebriefingScreen::OnChooseDungeonBtnClick);
    exitButton.OnClick.Add(this, &DebriefingScreen::OnExitBtnClick);
    rankIndicator.RankUpdated.Add(this, &DebriefingScreen::OnRankUpdated);
}

void DebriefingScreen::OnShow()
{
    rankIndicator.FollowPlayer();
    const Battle* battle = BattleController::CurrentBattle();
    if (!battle) {
        Log::Warning("[DebriefingScreen::OnShow] Battle is NULL");
        return;
    }
    dungeonAndLevelText.SetText(TitleOf(*battle));
    root.Init(battle->IsBattleWin(), battle->CurrentRewardInfo());
    root.ToggleContent(DebriefingRoot::ContentType::Rewards);
}

void DebriefingScreen::Init()
{
    const Battle* battle = BattleController::CurrentBattle();
    if (!battle)
        return;

    SoundManager::Instance()->PlaySfx(battle->IsBattleWin() ? "victory" : "defeat");
    // Kept as a copy, because PresentRewards needs it only after the rank animation.
    m_rankReward = battle->CurrentRewardInfo().RankReward;
    root.ToggleContent(DebriefingRoot::ContentType::Chests);
    // Without chests nothing would lift the block again, since PresentRewards returns before its
    // last line.
    BlockInputs(!root.BattleChestDatas().empty());
    // Without rank info there is no animation to raise RankUpdated, so the presentation is started
    // directly.
    if (battle->CurrentRankInfo())
        rankIndicator.Animate(*battle->CurrentRankInfo());
    else
        OnRankUpdated(false);
}

void DebriefingScreen::OnHide()
{
    rankIndicator.StopAnimator();
    // Hiding the popups below would end the waits of PresentRewards and let it go on, so it is
    // stopped first.
    StopAllRoutines();
    for (const EPopupType popup :
        {EPopupType::RankUpPopup, EPopupType::OpenChestDebriefingPopup, EPopupType::ChestRewardPopup})
        UIManager::HidePopup(popup);
    // The stopped routine can no longer do this.
    BlockInputs(false);
}

void DebriefingScreen::OnBackButtonClick()
{
    // The popups of the rewards come one at a time, and a popup alone is not on top of the popup stack.
    if (UIManager::IsPopupShow(EPopupType::OpenChestDebriefingPopup))
        return UIManager::GetPopup(EPopupType::OpenChestDebriefingPopup)->OnBackButtonClick();
    for (const EPopupType popup : {EPopupType::RankUpPopup, EPopupType::ChestRewardPopup}) {
        if (UIManager::IsPopupShow(popup))
            return UIManager::GetPopup(popup)->Close(PopupBase::EBtnClicked::Unknown);
    }
    exitButton.click();
}

void DebriefingScreen::BlockInputs(bool isBlocked)
{
    root.ToggleButtons(!isBlocked);
    exitButton.SetDisabled(isBlocked);
    rankButton.SetInteractable(!isBlocked);
}

void DebriefingScreen::OnRankUpdated(bool rankUpdated)
{
    // A new rank is told also after a battle without chests.
    if (rankUpdated || !root.BattleChestDatas().empty())
        StartRoutine(PresentRewards(rankUpdated));
}

Routine DebriefingScreen::PresentRewards(bool rankUpdated)
{
    if (auto* popup = UIManager::GetPopup<RankUpPopup>(EPopupType::RankUpPopup); popup && rankUpdated) {
        // A rank can rise without a chest; the popup then hides its chest tile.
        popup->Init(m_rankReward ? std::optional(ChestRewardData::Of(m_rankReward->ChestId)) : std::nullopt);
        co_await ShowUntilHidden(*popup);
    }
    // A new rank without chests ends here; Init has left the input free in that case.
    if (root.BattleChestDatas().empty())
        co_return;
    co_await WaitSeconds(PauseBeforeChests);
    if (auto* popup = UIManager::GetPopup<OpenChestDebriefingPopup>(EPopupType::OpenChestDebriefingPopup)) {
        popup->Init(root.BattleChestDatas());
        co_await ShowUntilHidden(*popup);
    }
    // Reached also when there is no chest popup, so the contents appear and the input is freed
    // either way.
    root.ToggleContent(DebriefingRoot::ContentType::Rewards);
    BlockInputs(false);
}

void DebriefingScreen::OnRepeatBtnClick()
{
    PlaySfx(ESfxType::Click);
    // First, so that a battle whose room is gone finds no screen in its way back to the menu.
    UIManager::HideAllScreens();
    if (Battle* battle = BattleController::CurrentBattle())
        battle->RestartBattle();
    else
        UIManager::ShowScreen(EScreenType::MainMenuScreen);
}

void DebriefingScreen::OnChooseDungeonBtnClick()
{
    PlaySfx(ESfxType::Click);
    if (Battle* battle = BattleController::CurrentBattle())
        battle->EndBattle();

    // With progress at hand the change is immediate; otherwise the screens are hidden only when
    // the fetch answers.
    if (const DungeonState* progress = Campaign::KnownProgress()) {
        UIManager::HideAllScreens();
        Campaign::StartDungeonSelection(*progress);
        return;
    }
    Campaign::FetchProgress(Guard([](bool success, const DungeonState& progress) {
        // From here no screen is left, so a failure has to open the menu itself.
        UIManager::HideAllScreens();
        if (!success) {
            UIManager::ShowScreen(EScreenType::MainMenuScreen);
            return;
        }
        Campaign::KeepProgress(progress);
        Campaign::StartDungeonSelection(progress);
    }));
}

void DebriefingScreen::OnExitBtnClick()
{
    PlaySfx(ESfxType::Click);
    // Hidden before the check below, which would otherwise find this screen on top.
    UIManager::HideAllScreens();
    if (Battle* battle = BattleController::CurrentBattle())
        battle->EndBattle();
    // A mode that has ended already, with its room lost, does not lead back by itself.
    if (UIManager::TopScreenType() == EScreenType::Unknown)
        UIManager::ShowScreen(EScreenType::MainMenuScreen);
}

} // namespace Skarn
