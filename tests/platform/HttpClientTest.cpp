/*
 * Sends real requests over the loopback interface to a small server that replies with fixed bytes.
 * A test sets answer, and where needed endOfRequest and keepsOpen, before it calls Send. Serve
 * collects the request and replies once its end has arrived, and finished responses pile up in
 * responses until AwaitResponse takes the one it expects. Everything runs while the test steps
 * frames, so nothing is received between the steps.
 */
#include "platform/http/HttpClient.h"
#include "tests/support/PlatformTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gmock/gmock.h>

namespace Skarn {
namespace {

using testing::HasSubstr;

/// Talks to a server that answers with literal bytes.
class Http : public PlatformTest {
protected:
    Http()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
        });
    }

    // Can run several times for one request, as TCP may deliver it in pieces. The text in received
    // is never cleared here, so it also holds earlier requests of the same test; comparing its end
    // still works.
    void Serve(QTcpSocket& socket)
    {
        received += socket.readAll().toStdString();
        if (!received.ends_with(endOfRequest))
            return;
        socket.write(answer.c_str());
        // Qt sends what is still buffered before it closes, so the client gets the full answer and
        // then the end of the connection.
        if (!keepsOpen)
            socket.disconnectFromHost();
    }

    std::shared_ptr<IHttpCall> Send(HttpRequest request)
    {
        if (request.url.empty())
            request.url = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/path";
        request.onFinished = [this](const HttpResponse& response) { responses.push_back(response); };
        return platform->Http().Send(std::move(request));
    }

    HttpResponse AwaitResponse()
    {
        EXPECT_TRUE(StepUntil([this] { return !responses.empty(); }));
        // The extra frames give a wrongly repeated onFinished the time to show up in the count
        // below.
        StepFrames(2);
        EXPECT_EQ(responses.size(), 1u);
        EXPECT_FALSE(Engine::Busy::IsAny());
        // Empties the list as well, so that a test can send and await several requests in turn.
        return std::exchange(responses, {}).at(0);
    }

    std::string answer;
    std::string endOfRequest = "\r\n\r\n";
    bool keepsOpen = false;
    std::string received;
    std::vector<HttpResponse> responses;
    QTcpServer server;
};

TEST_F(Http, PostsAnEncodedFormAndKeepsTheBodyOfAnErrorStatus)
{
    answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope";
    // The form follows the blank line, so the default end would reply too early. It also pins the
    // encoding: "ї" is the two UTF-8 bytes D1 97, and with any other spelling the server would
    // stay silent until the request timed out.
    endOfRequest = "\r\n\r\ncard=a%26b%3D%2B&owner=%D1%97";
    Send({.form = HttpForm{{"card", "a&b=+"}, {"owner", "ї"}}, .timeout = 5});

    const HttpResponse response = AwaitResponse();
    EXPECT_THAT(received, HasSubstr("POST /path"));
    EXPECT_EQ(response.state, EHttpState::Finished);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.statusCode, 404);
    EXPECT_EQ(response.body, "nope");
}

TEST_F(Http, StreamsARangeAfterItsHeaders)
{
    answer = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 6-9/10\r\nContent-Length: 4\r\n\r\n6789";
    std::string seen;
    Send({.range = HttpRange{6},
        .onHeaders = [&](const HttpResponse& headers) { seen += std::to_string(headers.contentRange.value().total); },
        .onFragment = [&](std::string_view fragment) { seen += fragment; }});

    EXPECT_TRUE(AwaitResponse().IsSuccess());
    EXPECT_THAT(received, HasSubstr("Range: bytes=6-\r\n"));
    // The total 10 from the headers comes first, then the body "6789".
    EXPECT_EQ(seen, "106789");
}

TEST_F(Http, EveryFailureEndsTheRequestOnce)
{
    const std::string halfAnAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf";
    answer = halfAnAnswer;
    // The answer promises 8 bytes and closes after 4.
    Send({});
    EXPECT_EQ(AwaitResponse().state, EHttpState::Error);

    keepsOpen = true;
    Send({.timeout = 1});
    EXPECT_EQ(AwaitResponse().state, EHttpState::TimedOut);

    // The callback reads call by reference, which works because the fragment arrives during later
    // frames, after Send has returned and call is set.
    std::shared_ptr<IHttpCall> call = Send({.onFragment = [&](std::string_view) { call->Abort(); }});
    EXPECT_EQ(AwaitResponse().state, EHttpState::Aborted);
    EXPECT_EQ(call->State(), EHttpState::Aborted);

    answer.clear();
    // Not a byte of an answer comes this time, which is reported differently from an answer that
    // stops half-way.
    Send({.timeout = 0.05f});
    EXPECT_EQ(AwaitResponse().state, EHttpState::ConnectionTimedOut);

    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/hostname", "not an address"}) {
        Send({.url = url});
        const HttpResponse response = AwaitResponse();
        EXPECT_EQ(response.state, EHttpState::Error) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, AnAnswerThatTricklesEndsAsOneThatStaysSilent)
{
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
    keepsOpen = true;
    QTimer trickle;
    trickle.callOnTimeout([this] {
        // Sockets handed out by QTcpServer are its children, so this finds the open connection.
        for (QTcpSocket* socket : server.findChildren<QTcpSocket*>())
            socket->write("x");
    });
    trickle.start(50);
    std::string received;
    // At a byte every 50 ms the 1000 promised would take 50 seconds. The limit covers the request
    // as a whole, so arriving bytes don't extend it.
    Send({.timeout = 0.5f, .onFragment = [&](std::string_view fragment) { received += fragment; }});
    EXPECT_EQ(AwaitResponse().state, EHttpState::TimedOut);
    EXPECT_THAT(received, testing::Not(testing::IsEmpty())) << "the answer did come, one byte at a time";
}

TEST_F(Http, ARequestUnderWayEndsSilentlyWithItsPlatform)
{
    keepsOpen = true;
    const auto call = Send({});
    ASSERT_TRUE(StepUntil([this] { return !received.empty(); }));
    EXPECT_TRUE(Engine::Busy::IsAny());

    Restart();
    // The handle outlives the platform that made it, and aborting it then must neither crash nor
    // report a response.
    call->Abort();
    StepFrames(2);
    EXPECT_TRUE(responses.empty());
    EXPECT_FALSE(Engine::Busy::IsAny());
}

} // namespace
} // namespace Skarn
