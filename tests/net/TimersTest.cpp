/*
 * Checks in one timeline when scheduled callbacks run and what their handles report afterwards.
 */
#include "net/timers/TimerHost.h"
#include "tests/support/EngineTest.h"

namespace Skarn {
namespace {

using Timers = EngineTest;

TEST_F(Timers, RunOnceUnlessStoppedOrEndedWithTheirHost)
{
    auto& host = Spawn<TimerHost>();
    std::string fired;
    const auto schedule = [&](float seconds, char name) {
        return host.ScheduleCallback(seconds, [&fired, name] { fired += name; });
    };

    EXPECT_EQ(schedule(0, 'z'), nullptr);
    const auto stopped = schedule(1, 's');
    const auto finished = schedule(1, 'f');
    schedule(1.5f, 'd'); // Its handle is dropped.
    host.ScheduleCallback(2, [&] { host.Object().Destroy(); });
    const auto orphan = schedule(3, 'o');

    StepSeconds(0.5f);
    stopped->Stop();
    StepSeconds(5);
    // The host was destroyed at 2 s, before this timer was due at 3 s. The handle outlives it and
    // can still be stopped without effect.
    orphan->Stop();
    EXPECT_EQ(fired, "fd");
    EXPECT_TRUE(finished->IsValid());
    finished->Clear();
    EXPECT_FALSE(finished->IsValid());
}

} // namespace
} // namespace Skarn
