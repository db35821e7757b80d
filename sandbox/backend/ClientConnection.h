#pragma once

#include "platform/backend/WebSocketLink.h"
#include "sandbox/rooms/RoomPlayer.h"

namespace Skarn {

class BackendService;

/// One client's WebSocket: it authenticates once, serves backend operations as that user, and may join one room.
class ClientConnection final {
public:
    ClientConnection(BackendService& backend, std::unique_ptr<QWebSocket> socket);

    const std::string& UserId() const { return m_userId; }
    bool IsClosed() const { return m_link.IsClosed(); }
    /// The client has read all that was sent, and the backend has nothing to clean up.
    bool IsIdle() const { return m_link.IsSettled() && !IsClosed(); }

    void Send(const BackendMessage& message);
    void Close(const std::string& reason);
    void LeaveRoom();

private:
    void OnFrame(const Json& frame);
    Json Serve(const std::string& operation, const Json& arguments);

    Json Authenticate(const Json& arguments);
    Json ListRooms(const Json& arguments);
    Json CreateRoom(const Json& arguments);
    Json CreateJoinRoom(const Json& arguments);
    Json JoinRoom(const Json& arguments);
    Json LoadObject(const Json& arguments);
    Json SaveObject(const Json& arguments);
    Json SendRequest(const Json& arguments);
    Json ListRequests(const Json& arguments);
    Json DeleteRequests(const Json& arguments);

    Room& MakeRoom(const Json& arguments);
    Json Admit(Room& room, const Json& arguments);

    BackendService& m_backend;
    std::string m_userId;
    WebSocketLink m_link;
    std::unique_ptr<RoomPlayer> m_player;
};

} // namespace Skarn
