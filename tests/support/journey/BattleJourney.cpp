/*
 * Plays battles by looking at the screen between waits and tapping what it asks for. The fights
 * share one loop: FightUntil gives Require a condition that tests the goal first and otherwise
 * makes a move, so fighters are placed and blessings tapped only while a test waits for something.
 * UnlockLevel works on the sandbox's account instead, and the remaining steps drive the client
 * through its controls or read its current battle.
 */
#include "tests/support/journey/BattleJourney.h"

#include "battle/PlayView.h"
#include "sandbox/battle/progress/Campaign.h"
#include "screens/hud/BattleHUD.h"
#include "screens/hud/blessing/BlessingScale_2_Panel.h"

namespace Skarn {
namespace {

constexpr float LongestBattleSeconds = 600;

} // namespace

void BattleJourney::UnlockLevel(int dungeon, int level)
{
    const DungeonsSettings& dungeons = sandbox.Context().Tables.DungeonsSettings();
    // Levels are counted through all dungeons in a row. With 10 and 8 levels in the first two
    // dungeons, dungeon 2, level 3 gives 3 + 10 + 8 = 21 levels won.
    int levelsWon = level;
    for (int earlier = 0; earlier < dungeon; ++earlier)
        levelsWon += static_cast<int>(dungeons.stages.at(earlier).levels.size());
    // UserId needs an account that has logged in, so a launch has to come first.
    sandbox.Accounts().Edit(
        UserId(), [&](Account& account) { Campaign(dungeons, account.Progress).SetLevelsWon(levelsWon); });
}

void BattleJourney::StartLevel(int dungeon, int level)
{
    GameManager::Instance()->StartDungeomMode(dungeon, level);
    WaitFor(EScreenType::HeroSelectionScreen);
}

void BattleJourney::PickTeam(const Team& team)
{
    // StartLevel has waited for this already, but a player who got here by taps alone has not.
    WaitFor(EScreenType::HeroSelectionScreen);
    for (const std::string& hero : team)
        Play().Tap("HeroSelectionScreen/" + hero);
    Play().Tap("startButton");
}

void BattleJourney::FightUntil(const std::string& what, const std::function<bool()>& condition, EEffort effort)
{
    const auto playOn = [&] {
        // The goal comes first, so that no move is made once it is reached.
        if (condition())
            return true;
        PlaceFighter();
        // Looked up anew on each pass; it is null while no BattleHUD is up, and then the super
        // skill is left alone.
        const auto* hud = dynamic_cast<BattleHUD*>(UIManager::Instance()->GamePlayHUD());
        if (effort == EEffort::Best) {
            TapBlessing();
            if (hud && hud->superSkillButton.Active() && !hud->superSkillButton.disableImage.Active())
                Play().TryTap("superSkillBtn");
        }
        return false;
    };
    Require(what, playOn, LongestBattleSeconds);
}

void BattleJourney::FightUntilRound(EEffort effort)
{
    FightUntil(
        "a round", [] { return CurrentBattle().LastBattleRound() != nullptr; }, effort);
}

bool BattleJourney::FightToResult(EEffort effort)
{
    FightUntil(
        "the debriefing", [] { return UIManager::TopScreenType() == EScreenType::DebriefingScreen; }, effort);
    WaitFor(EScreenType::DebriefingScreen);
    // The battle must still be the current one during the debriefing, or this throws.
    return CurrentBattle().IsBattleWin();
}

bool BattleJourney::CollectRewards()
{
    bool hasRankedUp = false;
    const auto collect = [&] {
        if (UIManager::IsPopupShow(EPopupType::RankUpPopup)) {
            Play().Wait(0.5f).Screenshot("rank-up").Tap("continueButton");
            hasRankedUp = true;
        }
        // At most one of the two is tapped per pass: closeBtn gets its turn only when
        // openAllButton could not be tapped.
        Play().TryTap("openAllButton") || Play().TryTap("closeBtn");
        Play().Wait(0.3f);
        return std::ranges::count(Play().Controls(), "DebriefingScreen/exitButton") > 0;
    };
    Require("the end of the rewards", collect, 60);
    return hasRankedUp;
}

void BattleJourney::LeaveBattle()
{
    Play().Tap("exitButton").Tap("TwoButtonsPopup/firstButton");
    WaitFor(EScreenType::MainMenuScreen);
}

Battle& BattleJourney::CurrentBattle()
{
    if (!BattleController::CurrentBattle())
        throw std::runtime_error("No battle is running");
    return *BattleController::CurrentBattle();
}

BattleJourney::Team BattleJourney::FightersOnTable()
{
    Team fighters;
    for (const CardTargets::Target& entry : PlayView::Targets().Targets())
        fighters.push_back(entry->charId);
    // Sorted, so that comparing two teams does not depend on the order of the targets.
    std::ranges::sort(fighters);
    return fighters;
}

void BattleJourney::PlaceFighter()
{
    if (UIManager::IsPopupShow(EPopupType::YourTeamPopup)) {
        const std::vector<TeamPoolFighter> team = CurrentBattle().TeamPool();
        Play().Tap("YourTeamPopup/" + std::ranges::find(team, true, &TeamPoolFighter::IsAlive)->CharId + "/button");
    } else if (UIManager::IsPopupShow(EPopupType::SelectCharacterPopup)) {
        // The two requests get different heroes: chev_01 when my fighter is asked for, mage_01
        // otherwise.
        const std::string& hero = CurrentBattle().IsMyFighterRequested() ? StarterTeam[0] : StarterTeam[1];
        Play().Tap("SelectCharacterPopup/" + hero).Tap("SelectCharacterPopup/selectButton");
    }
}

void BattleJourney::TapBlessing()
{
    const auto* panel = BlessingPanel<BlessingScale_2_Panel>();
    // Taps only inside the gauge: at a size of 0.2, a position of 0.15 is tapped and one of 0.2 is
    // not.
    if (panel && panel->TakesTap() && panel->blessingScale.GetMiddleAbsCurvePos() < panel->blessingScale.gauge.Size01())
        Play().TryTap("tapButton");
}

} // namespace Skarn
