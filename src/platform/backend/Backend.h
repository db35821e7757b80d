#pragma once

#include "engine/Event.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendMessage.h"
#include "platform/backend/DatabaseObject.h"

#include <QDateTime>

#include <map>
#include <memory>
#include <optional>

// The client of the hosted multiplayer backend. Every request ends with exactly one of its two callbacks, unless the
// object that was asked is destroyed first. Callbacks and events arrive on the main thread, in order, and never from
// inside the call that caused them.

namespace Skarn {

using TextMap = std::map<std::string, std::string>;

/// The connection to one joined room. Dropping the last reference to it leaves the room.
class IRoomConnection {
public:
    virtual ~IRoomConnection() = default;

    virtual const std::string& RoomId() const = 0;
    virtual bool Connected() const = 0;
    /// Throws std::runtime_error when the connection is closed.
    virtual void Send(const BackendMessage& message) = 0;
    virtual void Disconnect() = 0;

    Event<const BackendMessage&> OnMessage;
    /// Raised once, with the reason, whichever side closed the connection.
    Event<const std::string&> OnDisconnect;
};

struct RoomInfo {
    std::string Id;
    std::string RoomType;
    int OnlineUsers = 0;
};

struct ServerEndpoint {
    std::string Host;
    int Port = 0;
};

/// Lists, creates and joins rooms. An empty room id lets the backend choose one.
class IMultiplayer {
public:
    using JoinHandler = std::function<void(std::shared_ptr<IRoomConnection>)>;

    virtual ~IMultiplayer() = default;

    /// Makes rooms run on a developer's own server instead of the hosted ones.
    virtual void SetDevelopmentServer(std::optional<ServerEndpoint> endpoint) = 0;
    virtual void SetUseSecureConnections(bool isSecure) = 0;

    virtual void ListRooms(const std::string& roomType, const TextMap& searchCriteria, int resultLimit,
        int resultOffset, std::function<void(const std::vector<RoomInfo>&)> onSuccess, BackendErrorHandler onError) = 0;
    virtual void CreateRoom(const std::string& roomId, const std::string& roomType, bool visible,
        const TextMap& roomData, std::function<void(const std::string& roomId)> onSuccess,
        BackendErrorHandler onError) = 0;
    virtual void CreateJoinRoom(const std::string& roomId, const std::string& roomType, bool visible,
        const TextMap& roomData, const TextMap& joinData, JoinHandler onSuccess, BackendErrorHandler onError) = 0;
    virtual void JoinRoom(
        const std::string& roomId, const TextMap& joinData, JoinHandler onSuccess, BackendErrorHandler onError) = 0;
};

/// The backend's tables of keyed objects.
class IPlayerDatabase {
public:
    using LoadHandler = std::function<void(DatabaseObject)>;

    /// The table that holds each player's own object under the player's user id.
    static constexpr char PLAYER_OBJECTS[] = "PlayerObjects";

    virtual ~IPlayerDatabase() = default;

    virtual void LoadMyPlayerObject(LoadHandler onSuccess, BackendErrorHandler onError) = 0;
    virtual void Load(
        const std::string& table, const std::string& key, LoadHandler onSuccess, BackendErrorHandler onError) = 0;
    /// Writes the entries of `changes` into the stored object and leaves its other entries alone.
    virtual void Save(const std::string& table, const std::string& key, const DatabaseObject& changes,
        std::function<void()> onSuccess, BackendErrorHandler onError) = 0;
};

/// A note from one player to another, kept by the backend until its recipient deletes it.
struct GameRequest {
    std::string Id;
    std::string Type;
    std::string SenderUserId;
    QDateTime Created;
    TextMap Data;

    bool operator==(const GameRequest&) const = default;
};

/// The player's mailbox of game requests.
class IGameRequests {
public:
    virtual ~IGameRequests() = default;

    virtual void Send(const std::string& requestType, const TextMap& data, const std::vector<std::string>& recipients,
        std::function<void()> onSuccess, BackendErrorHandler onError) = 0;
    virtual void Refresh(std::function<void()> onSuccess, BackendErrorHandler onError) = 0;
    /// What the latest refresh found, less what has been deleted since.
    virtual const std::vector<GameRequest>& WaitingRequests() const = 0;
    virtual void Delete(
        std::vector<GameRequest> requests, std::function<void()> onSuccess, BackendErrorHandler onError) = 0;
};

/// One player's authenticated access to the backend.
class IBackendClient {
public:
    virtual ~IBackendClient() = default;

    virtual const std::string& ConnectUserId() const = 0;
    virtual IMultiplayer& Multiplayer() = 0;
    virtual IPlayerDatabase& Database() = 0;
    virtual IGameRequests& GameRequests() = 0;

    /// Fails the pending and all later requests with LoggedOut. Rooms that were joined stay connected.
    virtual void Logout() = 0;

    /// The connection for requests has ended otherwise than by Logout: it was lost, went unanswered, or its login
    /// was refused. The next request opens another, which logs in again; the owner may prefer to log in anew.
    Event<const BackendError&> OnConnectionLost;
};

/// The way in to the backend.
class IBackend {
public:
    virtual ~IBackend() = default;

    virtual void SetUseSecureApiRequests(bool isSecure) = 0;
    virtual void Authenticate(const std::string& gameId, const std::string& connectionId, const TextMap& arguments,
        std::function<void(std::shared_ptr<IBackendClient>)> onSuccess, BackendErrorHandler onError) = 0;
};

} // namespace Skarn
