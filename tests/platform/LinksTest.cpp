#include "platform/links/DesktopLinks.h"
#include "platform/storage/Files.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/SmallDisk.h"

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

/// A data folder on a disk of its own, which the test closes to writes or takes away while a game runs on it.
class FolderClaim : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(disk.IsMounted()); }

    /// Whether a second game would find the folder in use.
    bool IsClaimed() const
    {
        try {
            const DesktopLinks second(folder);
            return false;
        } catch (const DataFolderInUse&) {
            return true;
        }
    }

    SmallDisk disk{"1m"};
    const fs::path folder = disk.Root() / "phone";
};

TEST_F(FolderClaim, AFolderIsClaimedAsSoonAsItCanBeWrittenAndAgainWhenItIsMadeAnew)
{
    fs::create_directories(folder);
    disk.SetReadOnly(true);
    const DesktopLinks running(folder);
    StepSeconds(1);
    EXPECT_FALSE(IsClaimed()) << "a folder that has never been claimed can't be while it is closed";

    disk.SetReadOnly(false);
    StepSeconds(1);
    EXPECT_TRUE(IsClaimed()) << "not claimed once the folder opened";
    EXPECT_TRUE(DesktopLinks::HandOver(folder, "skarn://invite#a"));

    // Deleted under the running game, and made again, as its next write does.
    fs::remove_all(folder);
    StepSeconds(1);
    fs::create_directories(folder);
    StepSeconds(1);
    EXPECT_TRUE(IsClaimed()) << "not claimed again in the new folder";
}

TEST_F(FolderClaim, AClosedFolderThatHasBeenPlayedIsClaimedAtOnce)
{
    fs::create_directories(folder);
    {
        const DesktopLinks earlier(folder);
    }
    disk.SetReadOnly(true);

    const DesktopLinks running(folder);
    EXPECT_TRUE(IsClaimed());
    EXPECT_THROW(DesktopLinks::HandOver(folder, "skarn://invite#a"), LinkNotPassed);
}

} // namespace
} // namespace Skarn
