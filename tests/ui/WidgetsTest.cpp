/*
 * Builds each widget directly, feeds it values, clicks or passing time, and checks its public
 * state or what its events recorded.
 */
#include "tests/support/EngineTest.h"
#include "ui/common/ProgressBars.h"
#include "ui/common/ToggleButtons.h"
#include "ui/common/VolumeIndicator.h"
#include "ui/counters/Counters.h"

namespace Skarn {
namespace {

using Widgets = EngineTest;

TEST_F(Widgets, ABarMapsAnyRangeOntoItsFill)
{
    // The reversed range from 10 to 2 puts 6 at (6 - 10) / (2 - 10) = 0.5. An empty range has no
    // width to divide by, so the value itself is the fill. Values outside the range stop at 0 or
    // 1.
    const struct {
        float min, max, value, fill;
    } cases[] = {{10, 2, 6, 0.5f}, {5, 5, 0.25f, 0.25f}, {0, 1, -3, 0}, {0, 100, 250, 1}};
    for (const auto& [min, max, value, fill] : cases) {
        ProgressBarUI bar;
        bar.SetRange(min, max);
        bar.SetValue(value);
        EXPECT_FLOAT_EQ(bar.Progress(), fill);
    }
}

TEST_F(Widgets, TheCyclerGrowsFromTheLeftAndShrinksToTheRight)
{
    ProgressBarHorizontalCycler cycler;
    StepSeconds(1.25f);
    EXPECT_TRUE(cycler.FromRight());
    EXPECT_NEAR(cycler.Progress(), 0.75f, 0.04f);
    StepSeconds(1);
    EXPECT_FALSE(cycler.FromRight());
}

TEST_F(Widgets, AToggleReportsItsClickBeforeItFlips)
{
    DefaultToggleButton toggle;
    std::string trace;
    toggle.OnClick.Add(&toggle, [&](std::uint8_t) { trace += toggle.IsActive() ? "on," : "off,"; });
    toggle.activeBoundEvent.Add(&toggle, [&] { trace += "activated,"; });

    toggle.SetActiveStateTo(true);
    toggle.button.click();
    toggle.button.click();

    // Setting the state from code leaves no trace. The first click reports "on" and then switches
    // off; the second reports "off" and then activates, so "activated" comes last.
    EXPECT_EQ(trace, "on,off,activated,");
    EXPECT_FALSE(toggle.inactiveObject.Active());
}

TEST_F(Widgets, TheMuteButtonSwitchesBetweenSilenceAndHalf)
{
    VolumeIndicator indicator;
    std::vector<float> volumes;
    indicator.OnChangeVolume.Add(&indicator, [&](float volume) { volumes.push_back(volume); });

    indicator.volumeSlider.slide(0.8f);
    indicator.volumeBtn.click();
    EXPECT_TRUE(indicator.offImage.Active());
    indicator.volumeBtn.click();

    // The second click gives 0.5 and not the 0.8 from before the mute, as the button does not
    // restore the old volume.
    EXPECT_EQ(volumes, (std::vector{0.8f, 0.0f, 0.5f}));
}

TEST_F(Widgets, AChangedParameterSparklesWithoutRestarting)
{
    ParameterCounter counter;
    counter.SetDiffValueForEffect(2);
    StepSeconds(0.5f);
    counter.SetDiffValueForEffect(3);
    StepSeconds(0.5f);

    EXPECT_FALSE(counter.increaseValueEffect.IsPlaying());
    EXPECT_FALSE(counter.decreaseValueEffect.IsPlaying());
}

} // namespace
} // namespace Skarn
