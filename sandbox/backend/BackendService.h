#pragma once

#include "sandbox/backend/ClientConnection.h"
#include "sandbox/backend/Mailbox.h"
#include "sandbox/rooms/RoomDirectory.h"

class QHttpServer;

namespace Skarn {

/// The multiplayer backend: it accepts the clients' WebSockets and owns their connections, rooms and game requests.
class BackendService final {
public:
    BackendService(SandboxContext& context, QHttpServer& http);

    SandboxContext& Context() const { return m_context; }
    RoomDirectory& Rooms() { return m_rooms; }
    Mailbox& GameRequests() { return m_mailbox; }

    bool IsIdle() const;
    void CloseConnections(const std::string& reason);
    /// Takes the closed connections out of their rooms, and destroys them and the closed rooms.
    void Sweep();
    /// The same from the event loop, for callers inside a connection or a room.
    void SweepSoon() { m_sweepTimer.start(); }

private:
    SandboxContext& m_context;
    RoomDirectory m_rooms;
    Mailbox m_mailbox;
    QTimer m_sweepTimer;
    std::vector<std::unique_ptr<ClientConnection>> m_connections;
};

} // namespace Skarn
