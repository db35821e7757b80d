#include "net/login/CloudDatabaseManager.h"

#include "net/MatchObject.h"
#include "sandbox/Sandbox.h"
#include "tests/support/PlatformTest.h"

namespace Skarn {
namespace {

struct CloudLookup : PlatformTest {
    std::string LookUp(const std::string& userId, const std::string& deviceId)
    {
        platform->Device().uniqueId = deviceId;
        std::string answer;
        CloudDatabaseManager::GetUserUid(
            userId, [&](const std::string& id) { answer = id; }, [&] { answer = "error"; });
        EXPECT_TRUE(StepUntil([&] { return !answer.empty() && !Engine::Busy::IsAny(); }));
        return answer;
    }

    Sandbox sandbox;
};

TEST_F(CloudLookup, AUserKeepsTheFirstDevice)
{
    EXPECT_EQ(LookUp("ann", "first"), "error");

    Restart(sandbox.Url());
    const std::string awkwardId = "ann/../b&key=c +%41'";
    EXPECT_EQ(LookUp(awkwardId, "first"), "first");
    EXPECT_EQ(LookUp(awkwardId, "second"), "first");
    EXPECT_EQ(LookUp("ann", "second"), "second");
}

TEST_F(CloudLookup, AMatchComesBackWithItsParticipants)
{
    MatchObject match;
    match.SessionId = "room";
    match.participants.emplace_back("1", "Ann");
    match.participants.emplace_back("2", "Bo");

    MatchObject copy;
    copy.DeserializeInner(match.Serialize());
    EXPECT_EQ(copy.SessionId, "room");
    ASSERT_EQ(copy.participants.size(), 2u);
    EXPECT_EQ(copy.participants[1].DisplayName(), "Bo");
}

} // namespace
} // namespace Skarn
