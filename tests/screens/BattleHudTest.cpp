/*
 * Drives the battle HUD and two of its icons without a battle, by calling what a battle would call
 * and looking at what the player can see. BattleHud shows the HUD before each test and collects
 * the answers to skill offers. The counter tests let characters on a table strike, and the booster
 * tests step the engine through a flight. Waits are part of the checks, as fades and timeouts have
 * to run out before a text or an answer can be ruled out.
 */
#include "screens/hud/BattleHUD.h"
#include "core/localization/ScriptLocalization.h"
#include "screens/hud/preview/BoosterIconUI.h"
#include "tests/presentation/TableTest.h"
#include "tests/screens/HudTest.h"

#include <gmock/gmock.h>

namespace Skarn {

namespace {

using enum EPlayerTeam;
using testing::ElementsAre;

class BattleHud : public HudTest {
protected:
    // The members are initialised before this body, so the HUD has been added by the time it is
    // shown.
    BattleHud() { ui.GamePlayHUDShow(); }

    void Offer(bool isDisabled)
    {
        // Cleared first, so a test sees the answers to the latest offer alone.
        answers.clear();
        hud.ShowSuperSkillButton("chev_01", 3, 5, isDisabled, [this](bool answer) { answers.push_back(answer); });
        player.Wait(1);
    }

    BattleHUD& hud = ui.AddHud<BattleHUD>({EGameMode::Single});
    std::vector<bool> answers;
};

TEST_F(BattleHud, EachTeamIsShownOnTheSideThatItWasRegisteredFor)
{
    // No team is registered yet, so the call has no side to go to and must show nothing.
    hud.SetHealth(TeamA, "Nobody", 1, 1, Qt::red);
    EXPECT_FALSE(player.Wait(0.3f).Reads("Nobody"));

    hud.RegisterMyTeam(TeamB);
    // Unknown must neither take the place of TeamB on the player's side nor get a health bar of
    // its own.
    hud.RegisterMyTeam(Unknown);
    hud.RegisterEnemyTeam(TeamA);
    EXPECT_EQ(hud.GetHealthBar(TeamB), &hud.mySide.healthBar);
    EXPECT_EQ(hud.GetHealthBar(Unknown), nullptr);

    hud.SetMyIcon("chev_01", Qt::blue, 12, TeamB);
    hud.SetHealth(TeamB, "Aldric", 100, 100, Qt::blue);
    hud.SetHealth(TeamA, "Grom", 200, 200, Qt::red);
    // This sets the health to 150, and the next call takes 30 off: 150 - 30 = 120, shown as
    // "120/200".
    hud.SetHealth(TeamA, 150, true);
    hud.UpdateHealth(TeamA, 30);
    hud.SetScaleResult(TeamB, 1.5f, 3);
    hud.SetFightersNumber(TeamA, 0);
    hud.SetRoundNumber(2);
    player.Wait(1);
    for (const char* text : {"100/100", "120/200", "X 1.50", "Round 2"})
        EXPECT_TRUE(player.Reads(text)) << text;
    EXPECT_TRUE(player.Sees("fightersNumber"));

    // The new result arrives 0.3 seconds into the fade. The full second of waiting afterwards
    // gives the old fade time to finish, which is when it could hide the text.
    hud.HideScaleInfo();
    player.Wait(0.3f);
    hud.SetScaleResult(TeamB, 2, 3);
    EXPECT_TRUE(player.Wait(1).Reads("X 2.00")) << "the fade that was under way must not hide the new result";

    // Showing the HUD again has to clear what the last battle left.
    ui.GamePlayHUDShow();
    for (const char* text : {"Aldric", "Grom", "X 2.00", "Round 2"})
        EXPECT_FALSE(player.Reads(text)) << text;
}

TEST_F(BattleHud, TheBackKeyAsksToLeaveAndASecondOneStays)
{
    player.PressBack().Wait(0.3f);
    EXPECT_TRUE(player.Reads(ScriptLocalization::PUP_BATTLE_EXIT_TEXT()));
    player.PressBack().Wait(0.3f);
    EXPECT_FALSE(UIManager::IsPopupShow()) << "the question closes, and is not asked again";
    EXPECT_TRUE(hud.IsShown());
}

TEST_F(BattleHud, TheSuperSkillOfferIsAnsweredExactlyOnce)
{
    Offer(false);
    // The long wait lets the offer's own timeout pass. If it still fired after the tap, answers
    // would hold a second entry.
    player.Screenshot("offer").Tap("superSkillBtn").Wait(6);
    EXPECT_THAT(answers, ElementsAre(true));

    Offer(false);
    player.Tap("skipSkillButton").Wait(6);
    EXPECT_THAT(answers, ElementsAre(false));

    Offer(true);
    // Clicks the button object itself, since the click must have no effect even if it gets through
    // to a disabled offer.
    hud.superSkillButton.superSkillBtn.click();
    // Together with the second in Offer this makes 4.8 seconds without an answer; the refusal
    // comes in the next six.
    player.Screenshot("offer-disabled").Wait(3.8f);
    EXPECT_THAT(answers, ElementsAre());
    player.Wait(6);
    EXPECT_THAT(answers, ElementsAre(false));

    Offer(false);
    ui.GamePlayHUDHide();
    player.Wait(6);
    EXPECT_THAT(answers, ElementsAre()) << "the battle that asked is gone";
}

using SuperSkillCounter = TableTest;

TEST_F(SuperSkillCounter, CountsTheHitsUpToEachStrike)
{
    const auto actions = [](std::initializer_list<std::pair<const char*, int>> steps) {
        std::vector<BattleAction> list;
        // A cooldown of 3, 2 and so on belongs to the attacker's state in that action, and every
        // action is owned by "me", the near side.
        for (const auto& [id, cooldown] : steps) {
            BattleAction& action = list.emplace_back();
            action.ActionId = id;
            action.OwnerId = "me";
            action.AttackerState.Cooldown = cooldown;
        }
        return list;
    };
    SuperSkillIconHUD icon;
    // A counter that is switched off reads as blank, whatever text it still holds.
    const auto shown = [&icon] { return icon.counterText.Active() ? icon.counterText.Text() : ""; };
    Field("chev_01");
    icon.Show("chev_01");

    icon.SetupCounter({});
    // Ordinary attacks alone lead up to no strike, so there is nothing to count.
    icon.SetupCounter(actions({{"attack_1", 3}, {"attack_1", 2}}));
    EXPECT_EQ(shown(), "");

    icon.SetupCounter(actions({{"activate", 3}, {"attack_1", 2}, {"attack_skill1", 1}, {"attack_1", 4}}));
    EXPECT_EQ(shown(), "3");
    icon.UpdateCharacter();
    // A hit by the other side must not count: the first hit of one's own still goes from 3 to 2.
    theirs.Character()->AttackHit();
    for (const char* left : {"2", "1", ""}) {
        mine.Character()->AttackHit();
        EXPECT_EQ(shown(), left);
    }
    mine.Character()->ShortSkillHit();
    EXPECT_EQ(shown(), "2");

    // The number goes at once, while the icon itself is given half a second to leave.
    icon.Hide();
    mine.Character()->ShortSkillHit();
    EXPECT_EQ(shown(), "");
    StepSeconds(0.5f);
    EXPECT_FALSE(icon.Active());
}

using BoosterIcon = EngineTest;

TEST_F(BoosterIcon, AFlightIsStartedAgainOnlyByForce)
{
    BoosterIconUI icon;
    icon.icons = {{"might", "icons/flame"}};
    icon.ShowPending("might");
    // An id without an icon leaves the picture as it was.
    icon.ShowPending("other");
    EXPECT_EQ(icon.boosterIcon.Picture(), "icons/flame");

    icon.ShowAnimated("might", false);
    StepSeconds(0.3f);
    EXPECT_LT(icon.boosterIconRoot.Scale(), 1);

    // The unforced pass has to come first. The flight for "might" has already begun above, so
    // without force the icon stays at full scale, and with force it flies again and has shrunk to
    // 0 after 0.7 seconds.
    for (const bool force : {false, true}) {
        icon.ShowPending("might");
        icon.ShowAnimated("might", force);
        EXPECT_FALSE(icon.IsPending());
        StepSeconds(force ? 0.7f : 0.1f);
        EXPECT_EQ(icon.boosterIconRoot.Scale(), force ? 0 : 1);
    }
    EXPECT_EQ(icon.rings.At(0).Alpha(), 1);
}

} // namespace

} // namespace Skarn
