/*
 * Tests the WebSocket backend client against a small local server that holds back its answer to a
 * login. A test starts a login, waits until the server has heard it, and then decides through
 * AnswerLogin how it ends. The frames heard on each connection show whether the client kept its
 * other requests back until then. Client and server share one event loop, which StepUntil and
 * StepSeconds keep running.
 */
#include "platform/backend/WebSocketBackend.h"
#include "platform/codec/Json.h"
#include "tests/support/EngineTest.h"

#include <QWebSocket>
#include <QWebSocketServer>
#include <gmock/gmock.h>

namespace Skarn {
namespace {

using enum EBackendErrorCode;
using testing::ElementsAre;

/// A backend that answers each login only when the test says so, and each other request at once, as a server does
/// that serves a connection's requests side by side.
class SlowLoginServer {
public:
    struct Connection {
        std::unique_ptr<QWebSocket> Socket;
        std::vector<std::string> Heard;
        std::optional<std::uint64_t> LoginId;
        bool IsLoggedIn = false;
    };

    SlowLoginServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, [this] {
            while (QWebSocket* socket = m_server.nextPendingConnection()) {
                // The connection is allocated on its own so that the reference captured by the
                // handler below stays valid when the vector grows.
                Connection& connection = *m_connections.emplace_back(std::make_unique<Connection>());
                connection.Socket.reset(socket);
                QObject::connect(socket, &QWebSocket::textMessageReceived, [this, &connection](const QString& text) {
                    OnFrame(connection, ParseJsonObject(text.toStdString()));
                });
            }
        });
    }

    QUrl Url() const { return QUrl(QString("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    const std::vector<std::unique_ptr<Connection>>& Connections() const { return m_connections; }

    /// Answers the login of a connection with a result or an error.
    void AnswerLogin(Connection& connection, const Json& answer)
    {
        // Any answer without an error counts as a login here, even one that names another user.
        // Calling this before the login was heard throws, because LoginId is still empty.
        connection.IsLoggedIn = !answer.contains("error");
        Json frame = answer;
        frame["id"] = connection.LoginId.value();
        Send(connection, frame);
    }

    static Json Result(const std::string& userId) { return {{"result", {{"userId", userId}}}}; }

private:
    void OnFrame(Connection& connection, const Json& frame)
    {
        const std::string op = frame.at("op");
        connection.Heard.push_back(op);
        if (op == "authenticate") {
            // The id is kept and no reply is sent, which leaves the client waiting until the test
            // calls AnswerLogin.
            connection.LoginId = frame.at("id").get<std::uint64_t>();
            return;
        }
        // The answer repeats the id of its request. A request sent ahead of the login gets an
        // error at once, so a client that does not wait is found out.
        Json answer = {{"id", frame.at("id")}};
        if (connection.IsLoggedIn)
            answer["result"] = {{"requests", Json::array()}};
        else
            answer["error"] = {{"code", static_cast<int>(InvalidAuth)}, {"message", "authenticate first"}};
        Send(connection, answer);
    }

    static void Send(Connection& connection, const Json& frame)
    {
        connection.Socket->sendTextMessage(QString::fromStdString(WriteJson(frame)));
    }

    QWebSocketServer m_server{"backend", QWebSocketServer::NonSecureMode};
    // Closed connections stay in the list, so an index keeps its meaning. Being declared after the
    // server, the sockets are deleted first; the server is their Qt parent and would otherwise
    // delete them before their owners do.
    std::vector<std::unique_ptr<Connection>> m_connections;
};

class BackendClient : public EngineTest {
protected:
    /// Starts a login as "ann"; the client comes once the server has answered it.
    void StartLogin()
    {
        backend.Authenticate(
            "game", "public", {{"userId", "ann"}, {"auth", "proof"}},
            [this](std::shared_ptr<IBackendClient> given) { client = std::move(given); },
            [this](const BackendError& error) { loginError = error; });
        ASSERT_TRUE(StepUntil([this] { return server.Connections().size() == 1 && Heard(0).size() == 1; }));
    }

    /// Polls the mailbox, and gives how the poll ended: "ok" or the error's code.
    std::function<std::string()> Poll()
    {
        // Shared between the callbacks and the returned function, as the answer comes after Poll
        // has returned. The text stays empty until then.
        auto outcome = std::make_shared<std::string>();
        client->GameRequests().Refresh(
            [outcome] { *outcome = "ok"; }, [outcome](const BackendError& error) { *outcome = error.CodeName(); });
        return [outcome] { return *outcome; };
    }

    const std::vector<std::string>& Heard(std::size_t connection) const
    {
        return server.Connections().at(connection)->Heard;
    }
    SlowLoginServer::Connection& Connection(std::size_t index) { return *server.Connections().at(index); }

    /// Closes the request connection from the server's side, as a restart does.
    void DropConnection(std::size_t index)
    {
        // The wait relies on the test having subscribed onLost and cleared lost. A value left from
        // an earlier loss would end it at once.
        Connection(index).Socket->close();
        ASSERT_TRUE(StepUntil([this] { return lost.has_value(); }));
    }

    SlowLoginServer server;
    // Takes its address from the server, which must therefore be declared first and be listening
    // already.
    WebSocketBackend backend{server.Url()};
    std::shared_ptr<IBackendClient> client;
    std::optional<BackendError> loginError;
    std::optional<BackendError> lost;
    Subscription onLost;
};

TEST_F(BackendClient, RequestsOnANewConnectionWaitForItsLogin)
{
    StartLogin();
    server.AnswerLogin(Connection(0), SlowLoginServer::Result("ann"));
    ASSERT_TRUE(StepUntil([this] { return client != nullptr; }));
    onLost = client->OnConnectionLost.Subscribe([this](const BackendError& error) { lost = error; });
    EXPECT_EQ(client->ConnectUserId(), "ann");

    // The connection is lost; the next request opens another, which logs in again first.
    DropConnection(0);
    EXPECT_EQ(lost->Code, NetworkIssue);
    const auto first = Poll();
    // Both polls are made while no connection is open, yet they share a single new one: the server
    // sees two connections in all.
    const auto second = Poll();
    ASSERT_TRUE(StepUntil([this] { return server.Connections().size() == 2 && !Heard(1).empty(); }));
    // Gives a request that wrongly goes ahead time to reach the server before the check.
    StepSeconds(1);
    EXPECT_THAT(Heard(1), ElementsAre("authenticate")) << "nothing goes before the login is answered";
    EXPECT_EQ(first(), "");

    server.AnswerLogin(Connection(1), SlowLoginServer::Result("ann"));
    ASSERT_TRUE(StepUntil([&] { return !second().empty(); }));
    EXPECT_THAT(Heard(1), ElementsAre("authenticate", "listRequests", "listRequests"));
    EXPECT_EQ(first(), "ok");
    EXPECT_EQ(second(), "ok");
}

TEST_F(BackendClient, ALoginThatIsRefusedOrNamesAnotherUserIsNotTaken)
{
    struct Case {
        const char* name;
        Json answer;
        EBackendErrorCode code;
    };
    const std::vector<Case> cases = {
        {"refused", {{"error", {{"code", 12}, {"message", "wrong key"}}}}, InvalidAuth},
        {"no user", {{"result", Json::object()}}, InvalidMessageFormat},
        {"another user", SlowLoginServer::Result("bo"), InvalidMessageFormat},
    };
    // Each case gives its answer twice, to a first login and to the repeated login of a client
    // that was already accepted.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        client.reset();
        loginError.reset();
        lost.reset();

        // The first login of a client.
        const std::size_t first = server.Connections().size();
        backend.Authenticate(
            "game", "public", {{"userId", "ann"}, {"auth", "proof"}},
            [this](std::shared_ptr<IBackendClient> given) { client = std::move(given); },
            [this](const BackendError& error) { loginError = error; });
        ASSERT_TRUE(StepUntil([&] { return server.Connections().size() == first + 1 && !Heard(first).empty(); }));
        server.AnswerLogin(Connection(first), test.answer);
        ASSERT_TRUE(StepUntil([this] { return client || loginError; }));
        EXPECT_EQ(client, nullptr);
        EXPECT_EQ(loginError->Code, test.code) << loginError->Message;

        // The login of a later connection of a client that has logged in.
        backend.Authenticate("game", "public", {{"userId", "ann"}, {"auth", "proof"}},
            [this](std::shared_ptr<IBackendClient> given) { client = std::move(given); }, {});
        ASSERT_TRUE(StepUntil([&] { return server.Connections().size() == first + 2 && !Heard(first + 1).empty(); }));
        server.AnswerLogin(Connection(first + 1), SlowLoginServer::Result("ann"));
        ASSERT_TRUE(StepUntil([this] { return client != nullptr; }));
        onLost = client->OnConnectionLost.Subscribe([this](const BackendError& error) { lost = error; });
        DropConnection(first + 1);
        // Clears the loss caused by the drop, so that the wait below ends with the loss caused by
        // the bad answer.
        lost.reset();

        const auto poll = Poll();
        ASSERT_TRUE(StepUntil([&] { return server.Connections().size() == first + 3 && !Heard(first + 2).empty(); }));
        server.AnswerLogin(Connection(first + 2), test.answer);
        ASSERT_TRUE(StepUntil([&] { return !poll().empty() && lost; }));
        EXPECT_EQ(poll(), lost->CodeName()) << "the request fails with what ended its connection";
        EXPECT_EQ(lost->Code, test.code) << lost->Message;
        // The waiting poll was not sent on the failed connection. In the case of another user the
        // server would have answered it, so it was the client that held it back.
        EXPECT_THAT(Heard(first + 2), ElementsAre("authenticate"));
    }
}

} // namespace
} // namespace Skarn
