#include "sandbox/backend/BackendService.h"

#include "platform/backend/BackendFrames.h"

#include <QHttpServer>
#include <QWebSocket>

namespace Skarn {

BackendService::BackendService(SandboxContext& context, QHttpServer& http)
    : m_context(context)
{
    m_sweepTimer.setSingleShot(true);
    m_sweepTimer.callOnTimeout([this] { Sweep(); });

    // The server upgrades a connection only on a path that has a route, and that route must not answer.
    http.route(BackendFrames::PATH, [](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        if (request.value("Upgrade").toLower() != "websocket")
            responder.write(QHttpServerResponder::StatusCode::UpgradeRequired);
    });
    QObject::connect(&http, &QHttpServer::newWebSocketConnection, &m_sweepTimer, [this, &http] {
        while (http.hasPendingWebSocketConnections())
            m_connections.push_back(std::make_unique<ClientConnection>(*this, http.nextPendingWebSocketConnection()));
    });
}

bool BackendService::IsIdle() const
{
    return std::ranges::all_of(m_connections, &ClientConnection::IsIdle);
}

void BackendService::CloseConnections(const std::string& reason)
{
    for (const auto& connection : m_connections)
        connection->Close(reason);
}

void BackendService::Sweep()
{
    // A room that loses a player may disconnect others, so the search starts over each time.
    const auto findClosed = [this] { return std::ranges::find_if(m_connections, &ClientConnection::IsClosed); };
    for (auto closed = findClosed(); closed != m_connections.end(); closed = findClosed()) {
        (*closed)->LeaveRoom();
        m_connections.erase(closed);
    }
    m_rooms.Sweep();
}

} // namespace Skarn
