/*
 * Stages photographs of cards on a cluttered table and checks which picture, which copy and what
 * place the tracker reports. Most tests use the fixture in one order: Shoot makes a frame, Settle
 * shows it to the tracker until enough targets are found, and ExpectAt compares the corners. The
 * tracker carries what it knows from frame to frame, so the order of frames within a test matters.
 * The last test sends its frame through a TrackingThread instead.
 */
#include "vision/ImageTracker.h"
#include "bench/staging/StagedShot.h"
#include "vision/TrackingThread.h"

#include <QLineF>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>

namespace Skarn {
namespace {

constexpr unsigned DeckSize = 6;

// The loader after the six cards gives a null image, so picture number 6 has a place in the
// library but nothing to be recognised by.
std::vector<TargetLoader> Deck()
{
    std::vector<TargetLoader> deck;
    for (unsigned card = 0; card < DeckSize; ++card)
        deck.emplace_back([card] { return ClutterCard(card); });
    deck.emplace_back([] { return QImage(); });
    return deck;
}

class ImageTrackerTest : public testing::Test {
protected:
    QImage Shoot(const std::vector<StagedCard>& cards, const CameraFlaws& flaws = {})
    {
        // No two shots of a test get the same number. The fixture is made afresh for each test, so
        // the numbers start again from 1.
        return Photograph(m_table, cards, flaws, ++m_shots);
    }

    // Shows the same frame up to the given number of times and returns only the last answer. It
    // stops early once the limit of targets is reached, so a test that expects nothing goes
    // through all its frames.
    std::vector<TrackedTarget> Settle(const QImage& frame, const TrackingLimits& limits = {}, int frames = 8)
    {
        std::vector<TrackedTarget> seen;
        for (int i = 0; i < frames && (i == 0 || std::ssize(seen) < limits.maxTargets); ++i)
            seen = tracker.Track(frame, limits);
        return seen;
    }

    // Corners are compared index by index, in pixels, so a card found in the right place but
    // turned by a quarter fails too.
    static void ExpectAt(const TrackedTarget& seen, const StagedCard& card, double tolerance = 1.5)
    {
        for (std::size_t corner = 0; corner < seen.corners.size(); ++corner)
            EXPECT_LT(QLineF(seen.corners[corner], card.Corners()[corner]).length(), tolerance) << "corner " << corner;
    }

    ImageTracker tracker{BuildTargetLibrary(Deck()), ImageTracker::Searching::InLine};

private:
    QImage m_table = Clutter(StagedFrameSize, 100);
    unsigned m_shots = 0;
};

TEST_F(ImageTrackerTest, FindsTheRightCardUnderEachHardship)
{
    const std::vector<std::tuple<const char*, StagedCard, CameraFlaws>> cases{
        {"steep", {.picture = {}, .turn = 200, .tilt = 60, .tiltDirection = 70}, {}},
        {"small", {.picture = {}, .length = 180, .turn = 95}, {}},
        {"cut off by the frame", {.picture = {}, .centre = {100, 300}, .length = 700}, {}},
        {"blurred and dim", {.picture = {}, .turn = 30}, {.blur = 2.5, .lightAtLeft = 0.2, .lightAtRight = 0.3}},
        {"covered", {.picture = {}, .turn = 300, .covered = 0.3}, {.noise = 10}},
    };
    int picture = 0;
    // Copied rather than bound by reference, because the cases are const and the picture is filled
    // in here.
    for (auto [name, card, flaws] : cases) {
        SCOPED_TRACE(name);
        // The cases show cards 1 to 5 to one tracker, so a card held over from the case before
        // would give the wrong number.
        card.picture = ClutterCard(++picture);
        const std::vector<TrackedTarget> seen = Settle(Shoot({card}, flaws));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].id.picture, picture);
        ExpectAt(seen[0], card);
    }
}

TEST_F(ImageTrackerTest, PoseHasTheCardsAxesAndDistance)
{
    const StagedCard card{.picture = ClutterCard(0), .centre = {900, 450}, .turn = 25, .tilt = 45};
    const TargetPose pose = Settle(Shoot({card})).at(0).pose;

    EXPECT_LT((pose.position - card.Pose().position).length(), 0.02f);
    // A quaternion and its negative are the same rotation, hence the absolute value. A product of
    // 0.9999 allows an error of about 1.6 degrees.
    EXPECT_GT(std::abs(QQuaternion::dotProduct(pose.rotation, card.Pose().rotation)), 0.9999f);
    // On a table before a seated player, up from the card is up the screen and towards the camera.
    const QVector3D up = pose.rotation.rotatedVector({0, 1, 0});
    EXPECT_GT(up.y(), 0.5f);
    EXPECT_GT(up.z(), 0.5f);
}

TEST_F(ImageTrackerTest, FollowsAnAcceleratingCardWithoutLag)
{
    StagedCard card{.picture = ClutterCard(2), .centre = {300, 360}, .tilt = 30};
    Settle(Shoot({card}));
    for (int frame = 1; frame <= 8; ++frame) {
        // The steps grow from 12 to 96 pixels and carry the card from 300 to 732. Each frame is
        // tracked just once, so a pose that trails by half a pixel already fails.
        card.centre.rx() += 12 * frame;
        card.turn += 3;
        const std::vector<TrackedTarget> seen = tracker.Track(Shoot({card}));
        ASSERT_EQ(seen.size(), 1u) << "frame " << frame;
        ExpectAt(seen[0], card, 0.5);
    }
}

TEST_F(ImageTrackerTest, NeverTakesACardOfTheSameDesignForAnother)
{
    ASSERT_EQ(Settle(Shoot({{ClutterCard(1)}})).at(0).id.picture, 1);
    EXPECT_EQ(Settle(Shoot({{ClutterCard(2)}})).at(0).id.picture, 2);
    // This card was never learnt: the deck ends at card 5, and number 6 is the null image.
    EXPECT_TRUE(Settle(Shoot({{ClutterCard(DeckSize)}}), {}, 3).empty());
    EXPECT_TRUE(Settle(Shoot({}), {}, 3).empty());
    EXPECT_TRUE(Settle(QImage(), {}, 1).empty());
}

TEST_F(ImageTrackerTest, TwoCopiesAreTwoTargetsThatKeepTheirIdentities)
{
    const StagedCard left{.picture = ClutterCard(3), .centre = {350, 360}};
    const StagedCard right{.picture = ClutterCard(3), .centre = {900, 360}, .turn = 10};
    // At most two targets, with no identity left out.
    const TrackingLimits two{2, {}};
    const TargetId leftId = Settle(Shoot({left})).at(0).id;
    const QImage both = Shoot({left, right});
    const TargetId rightId = Settle(both, two).at(1).id;
    EXPECT_EQ(rightId, (TargetId{3, 1}));

    EXPECT_TRUE(tracker.Track(Shoot({}), two).empty());
    // After a frame without cards, the right one returns alone and must get its old identity back,
    // not that of the first copy.
    EXPECT_EQ(Settle(Shoot({right})).at(0).id, rightId);

    ASSERT_EQ(Settle(both, two).size(), 2u);
    EXPECT_EQ(tracker.Track(both).size(), 1u);
    // There is room for two, but the right card is excluded by its identity. The left one must
    // keep its own.
    const std::vector<TrackedTarget> withoutRight = tracker.Track(both, {2, {rightId}});
    ASSERT_EQ(withoutRight.size(), 1u);
    EXPECT_EQ(withoutRight[0].id, leftId);
}

TEST_F(ImageTrackerTest, LoadsACardAgainOnlyWhenItFirstComesBeforeTheCamera)
{
    // Atomic, so that the counts hold whichever thread calls a loader.
    std::array<std::atomic<int>, DeckSize> loads{};
    std::vector<TargetLoader> deck;
    // A loader counts the call before it decides, so card 1 gives its picture the first time and a
    // null image from then on.
    for (unsigned card = 0; card < DeckSize; ++card) {
        // Card 1's file has gone since it was learnt.
        deck.emplace_back([&, card] { return ++loads[card] > 1 && card == 1 ? QImage() : ClutterCard(card); });
    }
    ImageTracker fresh(BuildTargetLibrary(deck), ImageTracker::Searching::InLine);
    EXPECT_TRUE(std::ranges::all_of(loads, [](const std::atomic<int>& count) { return count == 1; }));

    const auto seenIn = [&](const QImage& frame) {
        std::vector<TrackedTarget> seen;
        for (int i = 0; i < 8; ++i)
            seen = fresh.Track(frame);
        return seen;
    };
    const std::vector<TrackedTarget> second =
        seenIn(Shoot({{.picture = ClutterCard(2), .centre = {500, 300}, .length = 300, .turn = 20}}));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].id.picture, 2);
    // One load to learn the card and one when it was first seen; the other frames of the eight add
    // none.
    EXPECT_EQ(loads[2], 2);
    EXPECT_TRUE(seenIn(Shoot({{ClutterCard(1)}})).empty());
    // The second load gave nothing. The card is not reported, and the loader is not called again
    // for each further frame.
    EXPECT_EQ(loads[1], 2);

    // Nearer, other sizes of the card are prepared from the picture loaded before.
    EXPECT_EQ(seenIn(Shoot({{.picture = ClutterCard(2), .length = 650, .turn = 10}})).size(), 1u);
    EXPECT_TRUE(std::ranges::all_of(loads, [](const std::atomic<int>& count) { return count <= 2; }));
}

TEST_F(ImageTrackerTest, ThreadDeliversEachPoseWithItsOwnFrame)
{
    const QImage frame = Shoot({{ClutterCard(4)}});
    TrackingThread thread(Deck());
    std::optional<TrackedFrame> result;
    // Submits the frame anew at each poll, as the first result may come without targets. The
    // result that ends the wait is the one checked below.
    const auto isFound = [&] {
        thread.Submit(frame, {});
        result = thread.TakeResult();
        return result && !result->targets.empty();
    };
    ASSERT_TRUE(QTest::qWaitFor(isFound, 60'000));
    EXPECT_EQ(result->targets[0].id.picture, 4);
    // Images share a cache key only while they share their pixels, so this shows that the very
    // frame submitted came back.
    EXPECT_EQ(result->image.cacheKey(), frame.cacheKey());
}

} // namespace
} // namespace Skarn
