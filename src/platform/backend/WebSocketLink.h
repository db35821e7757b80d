#pragma once

#include "platform/codec/Json.h"

#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QWebSocket;

namespace Skarn {

/// One end of a WebSocket that carries JSON objects. Whatever is sent is followed by a ping; the pong tells that the
/// peer has read it and that any immediate answer has arrived, and a pong that stays away tells that the link is dead.
/// The link must not be destroyed from inside its handlers.
class WebSocketLink final {
public:
    struct Handlers {
        /// An exception thrown from here closes the link, as an unreadable frame does.
        std::function<void(const Json& frame)> OnFrame;
        /// Called once, unless this end closed the link with Close.
        std::function<void(const std::string& reason)> OnClosed;
        std::function<void()> OnSettled = {};
    };

    /// Connects to a server. Frames sent meanwhile wait for the connection.
    WebSocketLink(const QUrl& url, Handlers handlers);
    /// Takes over a connection that a server has accepted.
    WebSocketLink(std::unique_ptr<QWebSocket> socket, Handlers handlers);
    ~WebSocketLink();

    void Send(const Json& frame);
    void Close(const std::string& reason);

    bool IsClosed() const { return m_state == EState::Closed; }
    /// Nothing that this end has sent is still under way.
    bool IsSettled() const;

private:
    enum class EState { Connecting, Open, Closed };

    bool CanWrite() const;
    void OnConnected();
    void OnText(const QString& text);
    void OnPong();
    void Ping();
    void Fail(const std::string& reason);

    std::unique_ptr<QWebSocket> m_socket;
    Handlers m_handlers;
    EState m_state = EState::Open;
    std::vector<Json> m_unsent;
    bool m_isAwaitingPong = false;
    bool m_hasSentSincePing = false;
    QTimer m_keepAlive;
    QTimer m_deadline;
};

} // namespace Skarn
