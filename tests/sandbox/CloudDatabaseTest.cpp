/*
 * Reads and writes the sandbox's "users" node over HTTP as different callers, and checks that a
 * child belongs to the user who proves the matching id and keeps its first value. Read and Update
 * turn the asynchronous calls into blocking ones by stepping until an answer is in or nothing is
 * busy. A last test sends a match through its serialised form and back.
 */
#include "platform/database/CloudDatabase.h"
#include "net/MatchObject.h"
#include "platform/backend/BackendFrames.h"
#include "sandbox/Sandbox.h"
#include "tests/support/PlatformTest.h"

namespace Skarn {
namespace {

/// The "users" node as one caller sees it.
struct CloudUsers : PlatformTest {
    // The sandbox member is already built when this body runs, so its address can be used.
    CloudUsers() { Restart(sandbox.Url()); }

    CloudDatabase As(const std::string& userId, const std::string& key)
    {
        return {platform->Http(), sandbox.Url(), {userId, BackendFrames::CalcAuth(userId, key)}};
    }
    CloudDatabase As(const std::string& userId) { return As(userId, sandbox.Context().Settings.SharedKey); }

    /// The stored text, or "refused".
    std::string Read(const CloudDatabase& database, const std::string& key)
    {
        // Both callbacks fill it, so the wait ends on success and refusal alike. An empty answer
        // stands for a child that doesn't exist.
        std::optional<std::string> answer;
        database.ReadOnce(
            "users", key, [&](const std::string& value) { answer = value; }, [&] { answer = "refused"; });
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or("");
    }

    // Gets no word on whether the write was accepted, so tests have to read the child back.
    void Update(const CloudDatabase& database, const std::string& key, const std::string& value)
    {
        database.UpdateChildren("users", {{key, value}});
        EXPECT_TRUE(StepUntil([] { return !Engine::Busy::IsAny(); }));
    }

    Sandbox sandbox;
};

TEST_F(CloudUsers, AUserAddsItsOwnChildOnce)
{
    // Serves as both user id and key, full of characters that have a meaning in paths, queries or
    // escapes, and must still arrive unchanged.
    const std::string awkwardId = "ann/../b&key=c +%41'\n";
    const CloudDatabase ann = As(awkwardId);
    EXPECT_EQ(Read(ann, awkwardId), "");

    Update(ann, awkwardId, "first");
    Update(ann, awkwardId, "second");
    EXPECT_EQ(Read(ann, awkwardId), "first");
}

TEST_F(CloudUsers, OnlyAProvenUserReachesItsOwnChild)
{
    // Each before the owner's own write, which would keep the first value anyway.
    Update(As("bo"), "ann", "stolen");
    Update(As("ann", "guessed key"), "ann", "stolen");
    Update(As(""), "ann", "stolen");
    EXPECT_EQ(Read(As("ann"), "ann"), "");

    Update(As("ann"), "ann", "phone");
    // Covers a wrong user, a wrong key, an empty id that asks for an empty child, and a key that
    // differs from the id by one trailing line break.
    const std::vector<std::pair<CloudDatabase, std::string>> refused{
        {As("bo"), "ann"}, {As("ann", "guessed key"), "ann"}, {As(""), ""}, {As("ann"), "ann\n"}};
    for (const auto& [database, key] : refused)
        EXPECT_EQ(Read(database, key), "refused") << key;
    EXPECT_EQ(Read(As("ann"), "ann"), "phone");
}

TEST(MatchObject, ComesBackWithItsParticipants)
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
