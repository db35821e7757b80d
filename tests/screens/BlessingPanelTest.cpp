/*
 * Plays the blessing game of a real round and that of training against simulated time. Settings
 * and Narrowing build the data a server would send, with numbers that make each sweep easy to
 * time. RoundBlessing collects the places reported at the end of a game, one list for each;
 * TrainingBlessing collects each tap as it is sent and stands in for the caller that starts the
 * next game. A round test calls Prepare, then BlessingStart, then taps, since Prepare empties the
 * results and loads the settings.
 */
#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "net/battle/BattleUserObject.h"
#include "screens/hud/BattleHUD.h"
#include "screens/hud/blessing/BlessingScale_2_Panel.h"
#include "screens/hud/training/BlessingScalePanel.h"
#include "tests/screens/HudTest.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Skarn {

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

/// The arrow moves evenly, and a sweep takes two seconds.
BlessingRawData Settings(const std::vector<BlessingZone>& zones, float sweeps = 3)
{
    // The tangents of 2 and -2 equal the slope between the keys, 1 / 0.5, which makes both halves
    // straight lines. Places and times can then be worked out by hand.
    const LocalCurve curve(std::vector<KeyFrame>{{0, 0, 2, 2, 0, 0}, {0.5f, 1, 2, -2, 0, 0}, {1, 0, -2, -2, 0, 0}});
    return {.Curve = curve.ToJSON(),
        .Zones = ToJsonText(zones),
        .Speed = 0.5f,
        .Endurance = 55.5f,
        .MaxDamageIncrease = 0.6f,
        .MaxEnergy = 3,
        .ScaleMoveCount = sweeps};
}

// Widths fall as 0.6, 0.3, 0.2, 0.15, so a place that hits at first may miss after the zone has
// moved on. Two hits of 1.5 fill the energy of 3.
std::vector<BlessingZone> Narrowing(int count)
{
    std::vector<BlessingZone> zones;
    for (int i = 1; i <= count; ++i)
        zones.push_back({.Width = 0.6f / float(i), .EnergyAdd = 1.5f, .DamageAdd = 0.6f});
    return zones;
}

class RoundBlessing : public HudTest {
protected:
    RoundBlessing() { ui.GamePlayHUDShow(); }

    void Prepare(const BlessingRawData& settings)
    {
        // One game at a time: results must hold the lists of the current game only.
        results.clear();
        UIManager::ShowPanel(EPanelType::BlessingScale);
        panel.Init("me", "chev_01", std::make_shared<BlessingDataProvider>(settings));
    }

    /// Waits for the arrow to be that far from the centre in a sweep that has not been tapped yet.
    void TapAt(float place)
    {
        // The inner abs accepts the place on either side of the centre. TakesTap keeps a second
        // tap from falling into the sweep of the first. A failed assertion leaves just this
        // helper, and the test goes on.
        ASSERT_TRUE(StepUntil(
            [&] { return panel.TakesTap() && std::abs(std::abs(panel.blessingScale.ArrowPos()) - place) < 0.02f; }));
        ASSERT_TRUE(player.TryTap("tapButton"));
    }

    std::vector<std::vector<float>> results;
    BattleHUD& hud = ui.AddHud<BattleHUD>({EGameMode::Single});
    // The callback copies the places, as the span it gets belongs to the caller. It writes to
    // results, which is declared earlier and so already exists.
    BlessingScale_2_Panel& panel = ui.AddPanel<BlessingScale_2_Panel>(
        EPanelType::BlessingScale, [this](const std::string& playerId, std::span<const float> places) {
            EXPECT_EQ(playerId, "me");
            results.emplace_back(places.begin(), places.end());
        });
};

TEST_F(RoundBlessing, HitsFillTheMetersAndNarrowTheZoneAndEveryPlaceIsReported)
{
    Prepare(Settings(Narrowing(4)));
    // A tap before the start must not count, so the meter still shows 1.
    player.Wait(0.5f).Tap("tapButton").Screenshot("blessing-ready");
    EXPECT_EQ(panel.blessingDamageMeter.text.Text(), "1");

    panel.BlessingStart(12);
    // Three sweeps of two seconds make 6.0, although the start message allows 12.
    EXPECT_EQ(panel.blessingTimer.timerText.Text(), "6.0") << "three sweeps, whatever the server allows";
    EXPECT_EQ(hud.messageText.Text(), ScriptLocalization::HUD_SCALE_HINT());

    TapAt(0.5f);
    // The second tap falls into the same sweep and is ignored; otherwise the final list would hold
    // four places. The hit at 0.5 lies within 0.6, adds 0.6 to the damage of 1 and 1.5 of 3 to the
    // energy.
    player.Tap("tapButton").Wait(0.3f).Screenshot("blessing-hit");
    EXPECT_EQ(panel.blessingDamageMeter.text.Text(), "1.6");
    EXPECT_EQ(panel.blessingEnergyMeter.image.Fill(), 0.5f);
    EXPECT_FLOAT_EQ(panel.blessingScale.gauge.Size01(), 0.3f);

    // The same place as before, but the zone is now 0.3 wide, so it misses. A miss does not narrow
    // the zone.
    TapAt(0.5f);
    player.Wait(0.2f).Screenshot("blessing-miss");
    EXPECT_TRUE(player.Reads(ScriptLocalization::HUD_SCALE_MISS()));
    EXPECT_FLOAT_EQ(panel.blessingScale.gauge.Size01(), 0.3f);
    // Nothing is reported until the last sweep has been used.
    EXPECT_THAT(results, IsEmpty());

    TapAt(0.1f);
    player.Wait(0.2f).Screenshot("blessing-full");
    EXPECT_EQ(panel.blessingDamageMeter.text.Text(), "2");
    EXPECT_TRUE(player.Reads(ScriptLocalization::HUD_SCALE_FULL()));
    EXPECT_FALSE(hud.messageRoot.Active());

    EXPECT_FALSE(player.Wait(3).TryTap("tapButton"));
    // One report for the whole game, in the order of the taps and with the miss included.
    EXPECT_THAT(
        results, ElementsAre(ElementsAre(FloatNear(0.5f, 0.02f), FloatNear(0.5f, 0.02f), FloatNear(0.1f, 0.02f))));
}

TEST_F(RoundBlessing, TheSweepsOrTheZonesLimitTheTaps)
{
    // Zones, sweeps and the taps expected, which is the smaller of the two: 3 zones with 2 sweeps
    // give 2, and so do 2 zones with 3 sweeps.
    const std::tuple<int, float, int> cases[] = {{3, 2, 2}, {2, 3, 2}};
    for (const auto& [zones, sweeps, taps] : cases) {
        Prepare(Settings(Narrowing(zones), sweeps));
        panel.BlessingStart(30);
        player.Wait(0.3f);
        for (int tap = 0; tap < taps; ++tap)
            TapAt(0);
        EXPECT_THAT(results, ElementsAre(SizeIs(taps))) << zones << " zones, " << sweeps << " sweeps";
    }
}

TEST_F(RoundBlessing, AGameWithoutTapsLastsWhatItsCountdownShowsFromEitherBorder)
{
    // Two sweeps of an arrow that moves evenly, as the server sends them; an endurance above 2 slows it.
    BlessingRawData settings = Settings(Narrowing(3), 2);
    settings.Speed = 1;
    settings.Endurance = 2;

    using Game = std::pair<int, float>;
    // Sets, so that a single round with another countdown or length adds a second entry and fails
    // the comparison.
    std::map<Game, std::set<std::string>> countdowns;
    std::map<Game, std::set<std::string>> lengths;
    for (const int endurance : {1, 2, 4}) {
        // Both starting borders have to turn up within the twelve rounds for each endurance, as
        // the expected maps list both.
        for (int round = 0; round < 12; ++round) {
            // A new provider for each round, since the override changes it.
            auto provider = std::make_shared<BlessingDataProvider>(settings);
            provider->TryOverrideEndurance(endurance);
            results.clear();
            UIManager::ShowPanel(EPanelType::BlessingScale);
            panel.Init("me", "chev_01", provider);
            panel.BlessingStart(30);
            // Read before any step, while the arrow still stands at the border it starts from, -1
            // or 1.
            const Game game{endurance, panel.blessingScale.ArrowPos()};
            countdowns[game].insert(panel.blessingTimer.timerText.Text());
            const double start = engine.Clock().now;
            ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
            EXPECT_THAT(results, ElementsAre(IsEmpty()));
            lengths[game].insert(Format("{0:F1}", engine.Clock().now - start));
        }
    }
    // Two sweeps of one second make 2.0. Endurance 4 is twice the threshold of 2 and doubles this
    // to 4.0, while 1 does not make the arrow any faster.
    const std::map<Game, std::set<std::string>> expected = {{{1, -1}, {"2.0"}}, {{1, 1}, {"2.0"}}, {{2, -1}, {"2.0"}},
        {{2, 1}, {"2.0"}}, {{4, -1}, {"4.0"}}, {{4, 1}, {"4.0"}}};
    EXPECT_EQ(countdowns, expected) << "the countdowns, by endurance and starting border";
    EXPECT_EQ(lengths, expected) << "the games";
}

TEST_F(RoundBlessing, MessagesThatComeWhileItAnimatesInAreNotLost)
{
    Prepare(Settings(Narrowing(3)));
    // Sent with no wait after showing the panel. One second later the countdown reads 6 - 1 = 5.0,
    // so the time runs from the message and not from the end of the animation.
    panel.BlessingStart(30);
    StepSeconds(1);
    EXPECT_EQ(panel.blessingTimer.timerText.Text(), "5.0");

    UIManager::HidePanel(EPanelType::BlessingScale, true);
    EXPECT_FALSE(hud.messageRoot.Active());
    // Well past the five seconds that were left, so a game still running would have reported by
    // now.
    StepSeconds(12);
    EXPECT_THAT(results, IsEmpty()) << "a hidden game is over";

    Prepare(Settings(Narrowing(3)));
    // A result may also come before the game was started, and must still close the panel.
    panel.SetResult(1, 0);
    StepSeconds(1.1f);
    EXPECT_FALSE(panel.view.IsShown());
}

TEST_F(RoundBlessing, TheLastResultDoesNotCloseTheNextGame)
{
    Prepare(Settings(Narrowing(3)));
    panel.SetResult(1, 0);
    // Stops halfway, before the result has closed the panel. The wait below then goes beyond the
    // moment when that closing was due.
    StepSeconds(0.5f);
    panel.ReInit();
    panel.StartRoutine(panel.StartScaleDelayRoutine());
    StepSeconds(2.1f);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(panel.TakesTap());
}

TEST_F(RoundBlessing, UnplayableSettingsAreAnsweredWithNoTaps)
{
    // No zones, no curve, no speed, a curve of one key, and a curve whose two keys share one time
    // and so has no length. Each must still be answered, with one empty list, so that whoever
    // waits for the result gets it.
    std::vector broken(5, Settings(Narrowing(3)));
    broken[0].Zones = "[]";
    broken[1].Curve = "[]";
    broken[2].Speed = 0;
    broken[3].Curve = LocalCurve(std::vector<KeyFrame>{{0, 0, 2, 2, 0, 0}}).ToJSON();
    broken[4].Curve = LocalCurve(std::vector<KeyFrame>{{0.5f, 0, 2, 2, 0, 0}, {0.5f, 1, 2, -2, 0, 0}}).ToJSON();
    for (const BlessingRawData& settings : broken) {
        Prepare(settings);
        panel.BlessingStart(30);
        player.Wait(0.3f);
        EXPECT_THAT(results, ElementsAre(IsEmpty()));
    }
}

// Queues three entries and replaces the two callbacks of the panel: taps are noted with the hero's
// id, and the next game is started after the delay the panel asks for.
class TrainingBlessing : public HudTest {
protected:
    TrainingBlessing()
    {
        panel.sendResult = [this](float time, const BattleUserObject* participant) {
            taps.emplace_back(participant->Id(), time);
        };
        panel.requestNextTraining = [this](float delay) {
            ui.Delay(delay, [this] {
                // The panel has to be shown again before the next game starts on it.
                UIManager::ShowPanel(EPanelType::BlessingScale);
                panel.NextTrainingScale();
            });
        };
        UIManager::ShowPanel(EPanelType::BlessingScale);
        for (const std::string id : {"chev_01", "orc_01", "elf_01"})
            panel.AddBlessDataTarining(id, Settings(zones), std::make_shared<BattleUserObject>(id, EPlayerTeam::TeamA));
    }

    // From the outside in; the widths add up to 0.4 + 0.25 + 0.25 + 0.1 = 1, half of the gauge.
    const std::vector<BlessingZone> zones{{EZoneType::Miss, 0.4f, 1}, {EZoneType::Regular, 0.25f, 1.2f},
        {EZoneType::Regular, 0.25f, 1.5f}, {EZoneType::Bless, 0.1f, 2}};
    std::vector<std::pair<std::string, float>> taps;
    BlessingScalePanel& panel = ui.AddPanel<BlessingScalePanel>(EPanelType::BlessingScale);
};

TEST_F(TrainingBlessing, TheChainPlaysOneGameForEachEntryAndCloses)
{
    // With 9 passed and three entries waiting, the first game counts down from 3.0.
    panel.TrainingBlessingStart(9);
    EXPECT_EQ(panel.blessingTimer.timerText.Text(), "3.0");
    // The endurance of 55.5 is cut off, not rounded, which would give 56.
    EXPECT_EQ(panel.durabilityText.Text(), "55");
    // The tap comes 0.7 + 0.3 = 1 second into the game. At speed 0.5 that is 0.5, the time
    // expected for chev_01 below.
    player.Wait(0.7f).Screenshot("first-form-running").Wait(0.3f).Tap("tapButton");
    panel.SetResult(true, 2);
    player.Wait(0.6f).Screenshot("first-form-blessed");
    EXPECT_TRUE(player.Reads("2.00"));

    // The first game was tapped about a second in and is long past 2.9, so this reading belongs to
    // the second game.
    ASSERT_TRUE(player.WaitUntil([this] { return panel.blessingTimer.timerText.Text() == "2.9"; }));
    EXPECT_EQ(panel.charIcon.Picture(), "portraits/orc_01");
    player.Tap("tapButton");
    panel.SetResult(false, 0.8f);
    EXPECT_TRUE(player.Reads(ScriptLocalization::HUD_SCALE_MISS()));

    // The third game gets no tap. It reports 0 by itself when the time is up, and the same
    // negative result is then shown as a timeout instead of a miss.
    ASSERT_TRUE(player.WaitUntil([this] { return taps.size() == 3; }));
    panel.SetResult(false, 0.8f);
    EXPECT_TRUE(player.Reads(ScriptLocalization::HUD_SCALE_TIMEOUT()));
    player.Wait(3);
    EXPECT_FALSE(panel.view.IsShown());

    using testing::Pair;
    // The middle time is left open because that tap is tied to the countdown's text and not to a
    // fixed wait.
    EXPECT_THAT(
        taps, ElementsAre(Pair("chev_01", FloatNear(0.5f, 0.03f)), Pair("orc_01", testing::_), Pair("elf_01", 0)));
}

TEST_F(TrainingBlessing, ZonesAreNamedAndLaidOutFromTheOutsideIn)
{
    // A value between two zones is named after the next zone up: 1.1 belongs to the 1.2 zone, the
    // second, and 1.3 to the 1.5 zone, the third.
    const std::pair<float, const char*> names[] = {{1, "miss"}, {1.1f, "2"}, {1.3f, "3"}, {1.5f, "3"}, {2, "bless"}};
    for (const auto& [value, name] : names)
        EXPECT_EQ(panel.GetZoneName(value), name) << value;

    // Three zones appear on both sides and the innermost once: 3 * 2 + 1 = 7. Positions are lower
    // edges, so band 3 starts at 1 - 0.4 - 0.25 = 0.35, and the last one spans -0.1 to 0.1.
    ASSERT_EQ(panel.gauge.bands.Count(), 7);
    EXPECT_FLOAT_EQ(panel.gauge.bands.At(3).Position(), 0.35f);
    EXPECT_NEAR(panel.gauge.bands.At(6).Position(), -0.1f, 1e-5);
    EXPECT_FLOAT_EQ(panel.gauge.bands.At(6).Width(), 0.2f);

    BlessingTapGaugeEditor editor;
    BlessingUI inspector(nullptr, "", editor);
    inspector.SetBlessing(std::make_shared<BlessingDataProvider>(Settings(zones)));
    // The editor's gauge has one band more than the training gauge for the same zones, and its
    // marks carry the zone's multiplier with two decimals.
    EXPECT_EQ(editor.bands.Count(), 8);
    ASSERT_EQ(editor.marks.Count(), 7);
    EXPECT_EQ(editor.marks.At(2).Text(), "x1.20");
}

} // namespace

} // namespace Skarn
