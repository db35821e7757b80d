/*
 * Covers reading integers from a JSON payload and running actions from other threads on the
 * engine's frames.
 */
#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/ThreadDispatcher.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace Skarn {
namespace {

using EngineHelpers = EngineTest;

TEST_F(EngineHelpers, PayloadReadsLogOnlyWhatDoesNotConvert)
{
    const Json map = {{"good", "12"}, {"bad", "abc"}};
    EXPECT_EQ(DictionaryHelpers::GetIntValue(map, "good", -1), 12);
    EXPECT_EQ(DictionaryHelpers::GetIntValue(map, "bad", -1), -1);
    EXPECT_EQ(DictionaryHelpers::GetIntValue(map, "missing", -1), -1);
    EXPECT_EQ(DictionaryHelpers::GetIntValue(Json(), "good", -1), -1);
    // Only the value that is present but not a number is logged. A missing key and a null map
    // return the default silently.
    EXPECT_EQ(loggedErrors, std::vector<std::string>{"Failed to convert bad=abc to int type"});
}

TEST_F(EngineHelpers, TheFirstDispatcherStaysAndRunsNestedActionsAFrameLater)
{
    ThreadDispatcher::InstantiateOnLoad();
    ThreadDispatcher* first = ThreadDispatcher::Instance();
    ThreadDispatcher::InstantiateOnLoad();
    EXPECT_EQ(ThreadDispatcher::Instance(), first);
    ASSERT_EQ(engine.Root().Children().size(), 1u);
    EXPECT_EQ(first->Object().Name(), "### ThreadDispatcher");

    std::string order;
    const auto outer = [&] {
        order += 'a';
        ThreadDispatcher::Invoke([&] { order += 'b'; });
    };
    // Joined before the frames run, so two threads never touch order at the same time.
    std::thread([&] { ThreadDispatcher::Invoke(outer); }).join();
    StepFrames();
    // The action queued from inside outer has not run yet. It waits for later frames, so an action
    // that queues itself again cannot hold up a frame.
    EXPECT_EQ(order, "a");
    StepFrames(2);
    EXPECT_EQ(order, "ab");
}

} // namespace
} // namespace Skarn
