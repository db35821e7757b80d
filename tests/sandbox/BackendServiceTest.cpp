/*
 * Tests the backend client against a sandbox server over real connections, with accounts, stored
 * objects, requests and rooms. The fixture's helpers turn each pair of success and failure
 * callbacks into an outcome that a test can compare directly. Rules are mostly checked from two
 * players' sides, since what ann may read, write or delete differs from what bo may. Room expiry
 * depends on the sandbox clock, which tests advance by hand, and on connections being held or
 * dropped.
 */
#include "tests/sandbox/SandboxTest.h"

#include <QTest>
#include <QWebSocket>
#include <gmock/gmock.h>

namespace Skarn {
namespace {

using enum EBackendErrorCode;
using Connection = std::shared_ptr<IRoomConnection>;

struct BackendServiceTest : SandboxTest {
    // Yields just the error, so an empty optional means that the save succeeded.
    std::optional<EBackendErrorCode> Save(IBackendClient& client, const std::string& key, const Json& changes)
    {
        return Await([&](auto ok, auto fail) {
            client.Database().Save("PlayerObjects", key, DatabaseObject(changes), ok, fail);
        }).error;
    }

    Outcome<DatabaseObject> Load(IBackendClient& client, const std::string& key)
    {
        return Await<DatabaseObject>(
            [&](auto ok, auto fail) { client.Database().Load("PlayerObjects", key, ok, fail); });
    }

    Outcome<std::string> Create(IBackendClient& client, const std::string& type, const TextMap& data = {})
    {
        return Await<std::string>(
            [&](auto ok, auto fail) { client.Multiplayer().CreateRoom({}, type, true, data, ok, fail); });
    }

    Outcome<Connection> Join(IBackendClient& client, const std::string& roomId)
    {
        return Await<Connection>([&](auto ok, auto fail) { client.Multiplayer().JoinRoom(roomId, {}, ok, fail); });
    }

    std::vector<GameRequest> Mail(IBackendClient& client)
    {
        // WaitingRequests returns the list the client already holds, so it is refreshed from the
        // server first.
        Await([&](auto ok, auto fail) { client.GameRequests().Refresh(ok, fail); });
        return client.GameRequests().WaitingRequests();
    }
};

TEST_F(BackendServiceTest, OnlyTheRightKeyAndAnIdThatADeviceCouldHaveAuthenticate)
{
    EXPECT_EQ(Authenticate("ann", "a guess").error, InvalidAuth);
    // These ids cover control characters, bytes that are not UTF-8, excessive length and the empty
    // string. The literal is split because a hex escape swallows every hex digit after it, and the
    // "a" of "ann" is one.
    for (const std::string& id : {std::string(32, '\0'),
             std::string("\xFF\xFE"
                         "ann"),
             std::string("a\tb"), std::string(129, 'a'), std::string()})
        EXPECT_EQ(Authenticate(id, sandbox.Context().Settings.SharedKey).error, InvalidAuth) << id;
    // A refused attempt must not leave an account behind.
    EXPECT_THAT(sandbox.Accounts().UserIds(), testing::IsEmpty());
    EXPECT_EQ(LogIn("ann")->ConnectUserId(), "ann");
}

TEST_F(BackendServiceTest, APlayerWritesOnlyTheOwnNameAndOnlyOnce)
{
    const auto ann = LogIn("ann");
    const auto bo = LogIn("bo");
    const Json first = {{"user_id", "ann"}, {"display_name", "Ann"}, {"create_time", "2026-03-14T12:00:00Z"}};
    Json greedy = first;
    greedy["coins"] = 1000000;

    EXPECT_FALSE(Load(*ann, "ann").result->Contains("user_id"));
    EXPECT_EQ(Save(*bo, "ann", first), AccessDenied);
    // The key is bo's own, but the user_id inside names ann, so the content is checked as well as
    // the key.
    EXPECT_EQ(Save(*bo, "bo", first), AccessDenied);
    // One extra field gets the whole save refused; the allowed fields are not stored without it,
    // or the plain save that follows would fail as a repeat.
    EXPECT_EQ(Save(*ann, "ann", greedy), AccessDenied);
    EXPECT_EQ(Save(*ann, "ann", first), std::nullopt);
    EXPECT_EQ(Save(*ann, "ann", first), AccessDenied);

    EXPECT_TRUE(Load(*ann, "ann").result->Contains("consumables"));
    // Other players see a reduced object: create_time is left out, while icon appears as 0
    // although it was never saved.
    EXPECT_EQ(Load(*bo, "ann").result->Values(), Json({{"user_id", "ann"}, {"display_name", "Ann"}, {"icon", 0}}));
    EXPECT_EQ(Load(*bo, "nobody").error, UnknownUser);
}

TEST_F(BackendServiceTest, GameRequestsNameTheirTrueSenderAndOnlyTheRecipientDeletesThem)
{
    const auto ann = LogIn("ann");
    const auto bo = LogIn("bo");
    const auto send = [&](const std::string& recipient) {
        return Await([&](auto ok, auto fail) {
            ann->GameRequests().Send("joinbattle", {{"a", "b"}}, {recipient}, ok, fail);
        }).error;
    };
    EXPECT_EQ(send("nobody"), UnknownUser);
    EXPECT_EQ(send("bo"), std::nullopt);

    const std::vector<GameRequest> mail = Mail(*bo);
    ASSERT_EQ(mail.size(), 1U);
    // The id is copied from the received request because the sender does not choose it; the other
    // fields are compared with known values.
    EXPECT_EQ(mail[0], (GameRequest{mail[0].Id, "joinbattle", "ann", sandbox.Context().Clock.UtcNow(), {{"a", "b"}}}));

    // The outcome of this call is not looked at; what matters is that bo's mail is unchanged after
    // it.
    Await([&](auto ok, auto fail) { ann->GameRequests().Delete(mail, ok, fail); });
    EXPECT_EQ(Mail(*bo), mail);
    Await([&](auto ok, auto fail) { bo->GameRequests().Delete(mail, ok, fail); });
    EXPECT_THAT(Mail(*bo), testing::IsEmpty());
}

TEST_F(BackendServiceTest, RoomsAreRefusedWithTheirCodesAndExpireWhenEmpty)
{
    const auto ann = LogIn("ann");
    EXPECT_EQ(Create(*ann, "").error, UnknownRoomType);
    EXPECT_EQ(Create(*ann, "SkarnService", {{"a", std::string(10000, 'x')}}).error, RoomDataTooLarge);
    EXPECT_EQ(Join(*ann, "").error, MissingRoomId);

    const std::string roomId = Create(*ann, "SkarnService").result.value();
    // An empty room outlasts 90 seconds, and a held connection then keeps it alive for 1000 more.
    // The result of the second join is a temporary that is dropped at once, so it does not keep
    // the room open later.
    sandbox.Advance(90);
    Connection room = Join(*ann, roomId).result.value();
    sandbox.Advance(1000);
    EXPECT_TRUE(Join(*ann, roomId).result);

    room.reset();
    // The result is unused: the round trip gives the server a chance to see that the connection
    // has closed. Advancing by zero then lets it act at the unchanged time, so the room counts as
    // empty before the big jump.
    Load(*ann, "ann");
    sandbox.Advance(0);
    sandbox.Advance(1000);
    EXPECT_EQ(Join(*ann, roomId).error, UnknownRoom);
}

TEST_F(BackendServiceTest, RequestsFailWhileTheServerIsAwayAndWorkAgainAfterwards)
{
    const auto ann = LogIn("ann");
    const Connection room = Join(*ann, Create(*ann, "SkarnService").result.value()).result.value();
    int disconnects = 0;
    const auto subscription = room->OnDisconnect.Subscribe([&](const std::string&) { ++disconnects; });

    sandbox.SetOffline(true);
    EXPECT_EQ(Load(*ann, "ann").error, NetworkIssue);
    EXPECT_EQ(Load(*ann, "ann").error, NetworkIssue);
    // Two requests failed, but the loss of the connection is reported once.
    EXPECT_EQ(disconnects, 1);
    EXPECT_THROW(room->Send(BackendMessage("Service")), std::runtime_error);

    sandbox.SetOffline(false);
    // The same client recovers without logging in again. Only an explicit logout ends its use, and
    // that gives a different error from a lost network.
    EXPECT_TRUE(Load(*ann, "ann").result);
    ann->Logout();
    EXPECT_EQ(Load(*ann, "ann").error, LoggedOut);
}

TEST_F(BackendServiceTest, BadFramesGetAnErrorOrAClosedConnection)
{
    // A frame with a numeric id gets an error reply that carries a code. Frames without one,
    // broken or deeply nested JSON and an oversized frame end the connection instead.
    const std::pair<QString, QString> cases[] = {
        {R"({"id":1,"op":"listRequests","args":{}})", R"("code":12)"},
        {R"({"id":1,"op":"explode","args":{}})", R"("code":4)"},
        {R"({"id":1,"op":"authenticate","args":7})", R"("code":4)"},
        {R"({"id":1,"op":"authenticate","args":{"gameId":"other"}})", R"("code":10)"},
        {R"({"id":"one"})", "closed"},
        {R"({"type":"Service","values":[]})", "closed"},
        {"[", "closed"},
        {QString(100000, '['), "closed"},
        {QString(2000000, ' '), "closed"},
    };
    for (const auto& [frame, expected] : cases) {
        QString outcome;
        // Declared after the outcome, so the socket is destroyed first and a late disconnect
        // signal still finds the string alive.
        QWebSocket socket;
        QObject::connect(&socket, &QWebSocket::connected, [&, text = frame] { socket.sendTextMessage(text); });
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) { outcome += text; });
        QObject::connect(&socket, &QWebSocket::disconnected, [&] { outcome += "closed"; });
        socket.open(QUrl(QString("ws://127.0.0.1:%1/backend").arg(sandbox.Port())));

        ASSERT_TRUE(QTest::qWaitFor([&] { return !outcome.isEmpty(); }));
        EXPECT_THAT(outcome.toStdString(), testing::HasSubstr(expected.toStdString())) << frame.left(60).toStdString();
    }
    // After all the bad frames the server must still accept an ordinary login.
    EXPECT_EQ(LogIn("ann")->ConnectUserId(), "ann");
}

} // namespace
} // namespace Skarn
