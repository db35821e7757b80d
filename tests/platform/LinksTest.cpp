#include "platform/links/DesktopLinks.h"
#include "platform/storage/Files.h"
#include "tests/support/PlatformTest.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

namespace fs = std::filesystem;

using Links = PlatformTest;

TEST_F(Links, ALinkLeftForTheRunningGameIsTakenOnceAndAnOverlongOneNeverRead)
{
    std::vector<std::string> taken;
    const Subscription onLink =
        platform->Links().OnLinkActivated.Subscribe([&](const std::string& link) { taken.push_back(link); });
    const std::string longest = "skarn://invite#" + std::string(MaxLinkLength - 15, 'A');
    ASSERT_TRUE(DesktopLinks::HandOver(dataFolder, longest));
    Files::Replace(dataFolder / "links" / "overlong.link", longest + "A");
    StepSeconds(1);

    EXPECT_THAT(taken, testing::ElementsAre(longest));
    EXPECT_TRUE(fs::is_empty(dataFolder / "links"));
    EXPECT_EQ(loggedErrors.size(), 1u);
}

} // namespace
} // namespace Skarn
