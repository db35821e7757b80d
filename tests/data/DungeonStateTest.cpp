/*
 * Checks how wins move the frontier of opened dungeon levels, and that incomplete stage data is
 * refused on reading.
 */
#include "data/records/DungeonState.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

TEST(DungeonState, OnlyAWinAtTheFrontierAdvancesIt)
{
    DungeonState state = DungeonState::Read(
        R"({"caves": {"i": 1, "p": -1, "t": 3, "o": false, "c": false}, "woods": {"i": 0, "p": 1, "t": 3, "o": true, "c": false}})");
    EXPECT_EQ(state.Items().front().StageId, "caves");
    // The frontier starts at stage 0, level 1, so an earlier level, a later stage and an index
    // past both stages are refused.
    EXPECT_FALSE(state.TryOpenNextLevel(0, 0));
    EXPECT_FALSE(state.TryOpenNextLevel(1, 0));
    EXPECT_FALSE(state.TryOpenNextLevel(2, 0));

    EXPECT_TRUE(state.TryOpenNextLevel(0, 1));
    EXPECT_EQ(state.GetLastOpenedDungeonIndex(), 0);

    // Level 2 is the last in woods, so the frontier moves to stage 1, level 0.
    EXPECT_TRUE(state.TryOpenNextLevel(0, 2));
    EXPECT_TRUE(state.Stages.at("woods").Completed);
    EXPECT_EQ(state.GetLastOpenedDungeonIndex(), 1);
    EXPECT_TRUE(state.IsLastOpenedLevel(1, 0));
    EXPECT_FALSE(state.TryOpenNextLevel(0, 2));
}

TEST(DungeonState, AStageWithAMissingKeyIsRefused)
{
    EXPECT_THROW(DungeonState::Read(R"({"woods": {"i": 0, "t": 3, "o": true, "c": false}})"), CodecError);
}

} // namespace
} // namespace Skarn
