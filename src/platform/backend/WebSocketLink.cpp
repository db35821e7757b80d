/*
 * Runs one WebSocket that exchanges JSON objects as text frames and checks that the other side
 * still answers. Frames sent while connecting are queued and go out once the socket opens. Writes
 * are followed by a ping, and the link is settled when a pong shows that nothing sent is left
 * unconfirmed. Lost connections, timeouts and malformed input end in Fail, which closes the link
 * and reports it once.
 */
#include "platform/backend/WebSocketLink.h"

#include <QWebSocket>

using namespace std::chrono_literals;

namespace Skarn {
namespace {

constexpr quint64 MAX_FRAME_BYTES = 1024 * 1024;
constexpr auto KEEP_ALIVE_PERIOD = 10s;
// Together with the keep-alive period, this finds a peer that falls silent after a pong within
// about 30 seconds: up to 10 until the next ping and 20 for its answer.
constexpr auto ANSWER_TIMEOUT = 20s;
constexpr qsizetype MAX_REASON_LENGTH = 120;

} // namespace

WebSocketLink::WebSocketLink(const QUrl& url, Handlers handlers)
    : WebSocketLink(std::make_unique<QWebSocket>(), std::move(handlers))
{
    m_state = EState::Connecting;
    m_deadline.start();
    m_socket->open(url);
}

WebSocketLink::WebSocketLink(std::unique_ptr<QWebSocket> socket, Handlers handlers)
    : m_socket(std::move(socket))
    , m_handlers(std::move(handlers))
{
    QWebSocket* source = m_socket.get();
    // The unique pointer has to be the only owner; a Qt parent would delete the socket as well.
    source->setParent(nullptr);
    source->setMaxAllowedIncomingFrameSize(MAX_FRAME_BYTES);
    source->setMaxAllowedIncomingMessageSize(MAX_FRAME_BYTES);

    // The timer is the context of every connection, so that they all end with this object.
    QObject* context = &m_deadline;
    QObject::connect(source, &QWebSocket::connected, context, [this] { OnConnected(); });
    QObject::connect(source, &QWebSocket::textMessageReceived, context, [this](const QString& text) { OnText(text); });
    QObject::connect(source, &QWebSocket::binaryMessageReceived, context, [this] { Fail("Unexpected binary frame"); });
    QObject::connect(source, &QWebSocket::pong, context, [this] { OnPong(); });
    QObject::connect(source, &QWebSocket::disconnected, context, [this] {
        const QString reason = m_socket->closeReason();
        Fail((reason.isEmpty() ? m_socket->errorString() : reason).toStdString());
    });
    QObject::connect(source, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), context, [this] {
        if (m_state == EState::Connecting)
            Fail(m_socket->errorString().toStdString());
    });

    m_deadline.setSingleShot(true);
    m_deadline.setInterval(ANSWER_TIMEOUT);
    m_deadline.callOnTimeout(context, [this] { Fail("The other side does not answer"); });
    m_keepAlive.callOnTimeout(context, [this] {
        // A ping during the wait would restart the 20-second deadline every 10 seconds, so it
        // would never run out.
        if (m_state == EState::Open && !m_isAwaitingPong)
            Ping();
    });
    m_keepAlive.start(KEEP_ALIVE_PERIOD);
}

WebSocketLink::~WebSocketLink()
{
    Close("Connection closed");
}

void WebSocketLink::Send(const Json& frame)
{
    if (m_state == EState::Connecting)
        m_unsent.push_back(frame);
    if (!CanWrite())
        return;

    m_socket->sendTextMessage(QString::fromStdString(WriteJson(frame)));
    // A pong confirms only what was sent before its ping. After frame A, a ping and frame B, the
    // first pong covers A alone, so OnPong pings again and the second pong settles the link.
    if (m_isAwaitingPong)
        m_hasSentSincePing = true;
    else
        Ping();
}

void WebSocketLink::Close(const std::string& reason)
{
    // Read before the state changes, since CanWrite needs an open link. The state in turn changes
    // before the socket closes, so that the disconnected signal finds a closed link and Fail
    // reports nothing.
    const bool canWrite = CanWrite();
    m_state = EState::Closed;
    m_deadline.stop();
    m_keepAlive.stop();
    if (canWrite)
        m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString::fromStdString(reason).left(MAX_REASON_LENGTH));
}

bool WebSocketLink::IsSettled() const
{
    return m_state == EState::Closed || (m_state == EState::Open && !m_isAwaitingPong);
}

bool WebSocketLink::CanWrite() const
{
    // Any write may find the peer gone, and then closes the socket on the spot.
    return m_state == EState::Open && m_socket->isValid();
}

void WebSocketLink::OnConnected()
{
    if (m_state != EState::Connecting)
        return;
    m_state = EState::Open;
    for (const Json& frame : std::exchange(m_unsent, {}))
        Send(frame);
    // Without queued frames no ping has gone out yet, and the deadline of the connection attempt
    // would still be running.
    if (!m_isAwaitingPong)
        Ping();
}

void WebSocketLink::OnText(const QString& text)
{
    if (m_state != EState::Open)
        return;
    try {
        // An exception thrown by the handler ends the link too, not only one from the parser.
        m_handlers.OnFrame(ParseJsonObject(text.toStdString()));
    } catch (const std::exception& failure) {
        Fail(std::string("Malformed frame: ") + failure.what());
    }
}

void WebSocketLink::OnPong()
{
    if (m_state != EState::Open)
        return;
    if (m_hasSentSincePing) {
        Ping();
        return;
    }
    m_isAwaitingPong = false;
    m_deadline.stop();
    if (m_handlers.OnSettled)
        m_handlers.OnSettled();
}

void WebSocketLink::Ping()
{
    if (!CanWrite())
        return;
    m_isAwaitingPong = true;
    m_hasSentSincePing = false;
    // Started before the ping, because that write may close the socket on the spot, and Close must
    // then find the deadline already running to stop it.
    m_deadline.start();
    m_socket->ping();
}

void WebSocketLink::Fail(const std::string& reason)
{
    if (IsClosed())
        return;
    Close(reason);
    m_handlers.OnClosed(reason);
}

} // namespace Skarn
