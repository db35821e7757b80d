/*
 * Moves waits, tweens, animated views, curves and transforms to known moments or places and
 * compares them with values worked out by hand. The clock moves only as the tests step it, so
 * results do not depend on the machine's speed. The last test checks that asset keys stay within
 * the mounted folder.
 */
#include "engine/Assets.h"
#include "engine/Curve.h"
#include "engine/widgets/Widgets.h"
#include "tests/support/EngineTest.h"

namespace Skarn {
namespace {

using Motion = EngineTest;

TEST_F(Motion, AWaitEndsOnTheFrameThatCompletesIt)
{
    Widget owner;
    bool isOver = false;
    owner.Delay(1, [&] { isOver = true; });
    // A test frame lasts a sixtieth of a second, so the delay of 1 ends on frame 60 and not
    // before.
    StepFrames(59);
    EXPECT_FALSE(isOver);
    StepFrames(1);
    EXPECT_TRUE(isOver);
}

TEST_F(Motion, ATweenStartsAfterItsDelayFromWhatItFindsAndYoyosBack)
{
    Widget widget;
    int completions = 0;
    Tween::Scale(widget, 4, 1).Delay(0.5f).Ease(QEasingCurve::Linear).Yoyo().OnComplete([&] { ++completions; });
    // Set after the tween was made but before its delay is over. The tween must start from this 2,
    // not from the scale it was created with.
    widget.SetScale(2);

    for (const float expected : {2.0f, 3.0f, 4.0f, 3.0f, 2.0f, 2.0f}) {
        StepSeconds(0.5f);
        // The scale changes by 2 a second, or 0.033 a frame, so the tolerance allows the tween to
        // be one frame off.
        EXPECT_NEAR(widget.Scale(), expected, 0.04f);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, ATweenThatIsReplacedKilledOrOrphanedNeverCompletes)
{
    Widget widget;
    auto gone = std::make_unique<Widget>();
    const auto fail = [] { ADD_FAILURE(); };
    Tween::Fade(widget, 0, 1).OnComplete(fail);
    Tween::Fade(*gone, 0, 1).OnComplete(fail);
    const Tween turn = Tween::Rotate(widget, 90, 1).Ease(QEasingCurve::Linear).OnComplete(fail);
    StepSeconds(0.5f);

    // Replaces the first fade halfway. The new one ends at 1, and the old one must neither go on
    // nor complete.
    Tween::Fade(widget, 1, 0.1f);
    gone.reset();
    turn.Kill();
    StepSeconds(1);

    EXPECT_EQ(widget.Alpha(), 1);
    // Killed after half of its second, the turn stays at 45 degrees and does not jump to its end.
    EXPECT_NEAR(widget.Rotation(), 45, 0.01f);
}

TEST_F(Motion, AViewTurnsRoundInMidAnimation)
{
    using enum EVisibilityState;
    AnimatedView view;
    std::vector<EVisibilityState> states;
    view.OnStateChanged.Add(&view, [&](EVisibilityState state) { states.push_back(state); });

    view.Show();
    StepFrames(3);
    view.Show();
    // The second Show reports nothing new. Hide then turns the view round before it was ever
    // Visible, so that state is missing from the first half of the list.
    view.Hide();
    StepSeconds(1);
    view.Show();
    StepSeconds(1);

    EXPECT_EQ(states, (std::vector{Showing, Hiding, NotVisible, Showing, Visible}));
    EXPECT_EQ(view.Progress(), 1);
}

TEST_F(Motion, CurvesFollowTheirTangentsAndHoldAtTheEnds)
{
    // The keys are given out of order on purpose of the check: the curve has to sort them by time.
    // Flat tangents give 10 * (3 * 0.25² - 2 * 0.25³) = 1.5625 at 0.25.
    const Curve eased({{1, 10}, {0, 0}});
    EXPECT_FLOAT_EQ(eased.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(eased.Evaluate(2), 10);
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 10}, {4, 0}}).Evaluate(2.5f), 7.5f);
}

TEST_F(Motion, WorldTransformsGoThroughTheParent)
{
    GameObject& parent = GameObject::Create("Parent");
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, 90));
    parent.SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("Child", &parent);

    child.SetPosition({3, 0, 0});

    // The child lies 2 along x from the parent. Undoing the turn of 90 degrees about y makes that
    // 2 along z, and the parent's scale of 2 halves it to 1.
    EXPECT_LT((child.LocalPosition() - QVector3D(0, 0, 1)).length(), 1e-5f);
    EXPECT_LT((child.Position() - QVector3D(3, 0, 0)).length(), 1e-5f);
}

TEST(AssetKeys, NeverLeadOutOfTheirFolder)
{
    Assets::Mount(Assets::ContentFolder() / "texts");
    EXPECT_TRUE(Assets::Find("ui.json"));
    // This key and the next name the same file that was just found, so they are refused for their
    // form and not because nothing is there.
    EXPECT_FALSE(Assets::Find("../texts/ui.json"));
    EXPECT_FALSE(Assets::Find((Assets::ContentFolder() / "texts" / "ui.json").string()));
    // Mounts are shared by all tests in the process, and no fixture clears them here.
    Assets::UnmountAll();
}

} // namespace
} // namespace Skarn
