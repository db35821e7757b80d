/*
 * Checks the rank widget's count-up after a battle, and two profile changes made in quick
 * succession. The rank test swaps in a short experience table, then runs a fresh widget through
 * each case and compares its texts before and after the animation. The profile test compares the
 * outcome in the client's profile and in the sandbox's account.
 */
#include "data/DBFields.h"
#include "net/ServerManager.h"
#include "screens/meta/profile/ProfileRequest.h"
#include "screens/shared/player/PlayerRankUI.h"
#include "tests/support/journey/Journey.h"

namespace Skarn {
namespace {

class ProfileJourney : public Journey {
protected:
    /// Rank n begins at 100 n, except the first; the sixth is the top.
    static void UseShortRankTable()
    {
        Json rows = Json::array();
        // The starts are 0, 200, 300, 400, 500 and 600, so rank 1 spans 200 points and ranks 2 to
        // 5 span 100 each; hence "/200" in the cases of rank 1.
        for (int level = 1; level <= 6; ++level)
            rows.push_back({{"level", level}, {"xp", level == 1 ? 0 : level * 100}});
        LocalServer& cache = *ServerManager::Instance()->LocalCache();
        cache.SetCache(SettingsDBFields::PLAYER_CONFIG_KEY, PlayerSettings(DatabaseObject(Json{{"xp_table", rows}})));
        // Must follow SetCache, so that the settings are loaded with the new table in place.
        cache.GlobalSettings().LoadSettings();
    }

    /// The rank, and the experience within it.
    static std::string Shown(const PlayerRankUI& widget)
    {
        return widget.rankIcon.rankText.Text() + ": " + widget.statsText.Text();
    }
};

TEST_F(ProfileJourney, TheRankCountsUpFromBeforeTheBattleAndNeverPastTheTop)
{
    // In the first case the sections give 300 + 220 = 520, which is 20 into rank 5; less the 40
    // gained it is 480, or 80 into rank 4. The last case has a total of 0 but a section of 30, and
    // so fails if the total is used.
    const struct {
        BattleRankStruct rank;
        const char* before;
        const char* after;
        bool hasRisen;
        bool hasBar;
    } cases[] = {
        // The experience is that of both sections; the total only repeats it, and is not drawn.
        {{5, 1, 520, 40, {300}, {220}}, "4: 80/100", "5: 20/100", true, true},
        {{4, 0, 480, 0, {480}, {}}, "4: 80/100", "4: 80/100", false, true},
        {{5, 1, 500, 1, {}, {500}}, "4: 99/100", "5: 0/100", true, true},
        {{5, 4, 510, 500, {10}, {500}}, "1: 10/200", "5: 10/100", true, true},
        {{6, 1, 900, 350, {900}, {}}, "5: 50/100", "6: ", true, false},
        {{6, 0, 700, 100, {600}, {100}}, "6: ", "6: ", false, false},
        {{99, 0, 700, 100, {700}, {}}, "6: ", "6: ", false, false},
        {{0, 0, 0, 30, {30}, {}}, "1: 0/200", "1: 30/200", false, true},
    };
    LaunchToMenu();
    UseShortRankTable();

    for (const auto& [rank, before, after, hasRisen, hasBar] : cases) {
        SCOPED_TRACE(std::string(before) + " +" + std::to_string(rank.XPGained));
        PlayerRankUI widget;
        std::vector<bool> ends;
        // Added before Animate, so that even an end announced at once is caught.
        widget.RankUpdated.Add(&widget, [&](bool rankUpdated) { ends.push_back(rankUpdated); });

        widget.Animate(rank);
        EXPECT_EQ(Shown(widget), before);
        EXPECT_EQ(widget.btmText.Text(), "+" + std::to_string(rank.XPGained));

        Require("the end of the count-up", [&] { return !ends.empty(); });
        EXPECT_EQ(Shown(widget), after);
        // Comparing the whole list also demands that the end is announced exactly once, even where
        // nothing was gained.
        EXPECT_EQ(ends, std::vector{hasRisen});
        EXPECT_EQ(widget.bar.Active(), hasBar);
        EXPECT_FALSE(widget.btmText.Active());
    }
}

TEST_F(ProfileJourney, AnAvatarChosenBeforeTheNewNameIsConfirmedKeepsThatName)
{
    LaunchToMenu();
    ProfileRequest request;

    request.SetName("Ada");
    // Sent without waiting for the name, so the avatar's request must not carry the old name
    // along; the checks below would find it restored.
    request.SetIcon(3);
    WaitUntilIdle();

    const UserProfileObject& profile = *ServerManager::Instance()->UserProfile();
    EXPECT_EQ(profile.DisplayName(), "Ada");
    EXPECT_EQ(profile.Icon(), 3);
    EXPECT_EQ(sandbox.Accounts().Get(UserId()).DisplayName, "Ada");
}

} // namespace
} // namespace Skarn
