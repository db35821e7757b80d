/*
 * Checks small menu parts without a player: level records and their scroll position, dungeon
 * selection, rank looks, the rank counter and the sorting panel. The plain TEST cases call pure
 * calculations, while those on MenuWidgets need the engine, either to spawn a screen or to let
 * time pass. Levels() and Letters() work as a pair that builds level records and shortens them to
 * a string.
 */
#include "data/tables/SkarnSettings.h"
#include "screens/meta/campaign/DungeonItemData.h"
#include "screens/meta/campaign/DungeonSelectionScreen.h"
#include "screens/meta/menu/SortingRoots.h"
#include "screens/shared/player/GORankIndicator.h"
#include "screens/shared/player/RankSettings.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using MenuWidgets = EngineTest;

// lastOpen counts from zero, and -1 means that no level is open yet.
std::vector<LevelItemData> Levels(int count, int lastOpen, bool isCompleted = false)
{
    return DungeonItemData::Of("stage", {.Level = lastOpen, .Count = count, .Completed = isCompleted}).LevelItemsData;
}

/// One letter a level: completed, open or locked.
std::string Letters(const std::vector<LevelItemData>& levels)
{
    std::string letters;
    // Opened is tested first, so a locked level gives L even if it is marked completed.
    for (const LevelItemData& level : levels)
        letters += !level.Opened ? 'L' : level.Completed ? 'C' : 'O';
    return letters;
}

TEST(LevelRecords, FollowTheLastOpenLevel)
{
    // Index 2 is the open level: the two before it count as completed and the two after it stay
    // locked.
    EXPECT_EQ(Letters(Levels(5, 2)), "CCOLL");
    EXPECT_EQ(Letters(Levels(5, 0)), "OLLLL");
    EXPECT_EQ(Letters(Levels(5, -1)), "LLLLL");
    EXPECT_EQ(Letters(Levels(5, -1, true)), "CCCCC");
    EXPECT_EQ(Letters(Levels(-3, 0)), "");
}

TEST(LevelRecords, ScrollToTheNewestOpenLevel)
{
    // The position falls evenly from 1 as the open level moves on: by 0.73 for index 2 of 5 and by
    // 1.46 for index 4, which ends below zero.
    EXPECT_NEAR(CalculateLevelScrollPosition(Levels(5, 2)).value(), 0.27f, 1e-5f);
    EXPECT_NEAR(CalculateLevelScrollPosition(Levels(5, 4)).value(), -0.46f, 1e-5f);
    EXPECT_EQ(CalculateLevelScrollPosition(Levels(5, 0)), 1.0f);
    EXPECT_EQ(CalculateLevelScrollPosition(Levels(1, 0)), 1.0f) << "one level must not divide by zero";
    EXPECT_EQ(CalculateLevelScrollPosition({}), std::nullopt);
}

TEST_F(MenuWidgets, TheLastOpenDungeonIsSelectedAlsoWhenTheTableLacksIt)
{
    const SkarnSettings tables;
    DungeonState progress;
    progress.Stages["first"] = {.StageIndex = 0, .Level = 4, .Count = 5, .Opened = true, .Completed = true};
    // This stage should be selected: it is the last one opened, since "third" is still closed. Its
    // single level explains the count of 1 below.
    progress.Stages["second"] = {.StageIndex = 1, .Level = 0, .Count = 1, .Opened = true};
    progress.Stages["third"] = {.StageIndex = 2, .Level = -1, .Count = 5};
    auto& screen = Spawn<DungeonSelectionScreen>();

    screen.Init(progress);

    EXPECT_TRUE(screen.dungeonItems.At(1).Selected());
    ASSERT_EQ(screen.levelItems.Count(), 1);
    EXPECT_TRUE(screen.levelItems.At(0).playButton.Active());
    EXPECT_FALSE(screen.levelItems.At(0).chestReward.Active());
}

TEST(RankLooks, ColoursCycleWithinAGradeAndNoRankFallsOutsideTheTable)
{
    const RankSettings settings{.rankGradeColor = {Qt::red, Qt::green, Qt::blue},
        .rankGradeIcon = {{"bronze", "", {}}, {"silver", "", {}}, {"gold", "", {}}, {"crown", "", Qt::white}},
        .chestRarityList = {}};
    constexpr int TopRank = 20;
    // Three colours make three ranks a grade, counted from rank 1: rank 7 is 6 steps on, so grade
    // 2 and colour 0. Rank 17 would be grade 5 and is held at the last one, yet keeps its cycled
    // green. White, the crown's own colour, appears from the top rank on. Rank 0 looks like rank
    // 1.
    const std::tuple<int, const char*, QColor> cases[] = {{0, "bronze", Qt::red}, {1, "bronze", Qt::red},
        {3, "bronze", Qt::blue}, {4, "silver", Qt::red}, {7, "gold", Qt::red}, {17, "crown", Qt::green},
        {TopRank, "crown", Qt::white}, {99, "crown", Qt::white}};
    for (const auto& [rank, picture, color] : cases) {
        EXPECT_EQ(settings.LookOf(rank, TopRank).IconImage, picture) << rank;
        EXPECT_EQ(settings.LookOf(rank, TopRank).RankColor, color) << rank;
    }
    // The rarity list is empty, so a lookup finds nothing and gives -1.
    EXPECT_EQ(settings.GetChestRarityInt(3), -1);
}

TEST_F(MenuWidgets, ThePlainRankCounterPassesAThresholdAndStopsAtTheNewExperience)
{
    GORankIndicator indicator;
    indicator.gainSpeed = 100;

    // In the built-in table, rank 2 runs from 500 to 1100.
    indicator.Init(1, 200, 650, 2);
    // The counter starts at 650 - 200 = 450, before the gain.
    EXPECT_EQ(indicator.rankText.Text(), "1");
    EXPECT_EQ(indicator.experienceText.Text(), "450/500");

    StepSeconds(1);
    EXPECT_EQ(indicator.rankText.Text(), "2");
    // One second at speed 100 brings 550, which is 50 into the 600 of rank 2. The tolerance leaves
    // room for about 6 points.
    EXPECT_NEAR(indicator.experienceFillImage.Fill(), 50.0f / 600, 0.01f);

    StepSeconds(2);
    // Two more seconds would reach 750, but counting stops at the new total.
    EXPECT_EQ(indicator.experienceText.Text(), "650/1100");

    indicator.Init(0, 20, 50'020, 30);
    StepSeconds(1);
    EXPECT_EQ(indicator.rankText.Text(), "30") << "the top rank";
    EXPECT_EQ(indicator.experienceFillImage.Fill(), 1);
}

TEST_F(MenuWidgets, TheSortingPanelKeepsItsChoicesAndLogsOnlySwitchingOn)
{
    std::vector<std::string> logged;
    const Subscription listening =
        Log::OnMessage().Subscribe([&](Log::ELevel, const std::string& line) { logged.push_back(line); });
    SortingRoot panel;
    EXPECT_FALSE(panel.Active());

    // Set in the data and not on the toggle, to show that PreloadToShow() carries it over.
    panel.data.BySeasons = true;
    panel.PreloadToShow();
    EXPECT_TRUE(panel.Active());
    EXPECT_TRUE(panel.seasonsToggle.IsOn());

    panel.seasonsToggle.SetOn(false);
    panel.rarityToggle.SetOn(true);
    panel.closeButton.click();

    EXPECT_FALSE(panel.Active());
    EXPECT_FALSE(panel.data.BySeasons);
    EXPECT_TRUE(panel.data.ByRarity);
    // Neither preloading the seasons toggle as on nor switching it off may leave a line.
    EXPECT_THAT(logged, testing::ElementsAre("Sorting By Rarity"));
}

} // namespace
} // namespace Skarn
