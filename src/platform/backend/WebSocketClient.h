#pragma once

#include "platform/backend/BackendChannel.h"

namespace Skarn {

/// A player's access to the backend. Requests share one channel, which is opened again when it was lost; each joined
/// room has a channel of its own.
class WebSocketClient final : public IBackendClient, IMultiplayer, IPlayerDatabase, IGameRequests {
public:
    WebSocketClient(QUrl serverUrl, bool useSecureApi, Json login);

    /// Opens the shared channel and learns the user id.
    void Connect(std::function<void()> onSuccess, BackendErrorHandler onError);

    const std::string& ConnectUserId() const override { return m_userId; }
    IMultiplayer& Multiplayer() override { return *this; }
    IPlayerDatabase& Database() override { return *this; }
    IGameRequests& GameRequests() override { return *this; }
    void Logout() override;

private:
    void SetDevelopmentServer(std::optional<ServerEndpoint> endpoint) override;
    void SetUseSecureConnections(bool isSecure) override { m_useSecureRooms = isSecure; }
    void ListRooms(const std::string& roomType, const TextMap& searchCriteria, int resultLimit, int resultOffset,
        std::function<void(const std::vector<RoomInfo>&)> onSuccess, BackendErrorHandler onError) override;
    void CreateRoom(const std::string& roomId, const std::string& roomType, bool visible, const TextMap& roomData,
        std::function<void(const std::string& roomId)> onSuccess, BackendErrorHandler onError) override;
    void CreateJoinRoom(const std::string& roomId, const std::string& roomType, bool visible, const TextMap& roomData,
        const TextMap& joinData, JoinHandler onSuccess, BackendErrorHandler onError) override;
    void JoinRoom(const std::string& roomId, const TextMap& joinData, JoinHandler onSuccess,
        BackendErrorHandler onError) override;

    void LoadMyPlayerObject(LoadHandler onSuccess, BackendErrorHandler onError) override;
    void Load(
        const std::string& table, const std::string& key, LoadHandler onSuccess, BackendErrorHandler onError) override;
    void Save(const std::string& table, const std::string& key, const DatabaseObject& changes,
        std::function<void()> onSuccess, BackendErrorHandler onError) override;

    void Send(const std::string& requestType, const TextMap& data, const std::vector<std::string>& recipients,
        std::function<void()> onSuccess, BackendErrorHandler onError) override;
    void Refresh(std::function<void()> onSuccess, BackendErrorHandler onError) override;
    const std::vector<GameRequest>& WaitingRequests() const override { return m_waitingRequests; }
    void Delete(
        std::vector<GameRequest> requests, std::function<void()> onSuccess, BackendErrorHandler onError) override;

    QUrl ApiUrl() const;
    QUrl RoomsUrl() const;
    /// Returns the channel to the given address, which this client keeps until it ends or is handed out.
    std::shared_ptr<BackendChannel> Open(const QUrl& url);
    /// The user id that a login's result names; throws when that is not the user who logged in.
    std::string ReadUserId(const Json& result) const;
    /// Reports the end of the request channel, unless Logout caused it.
    void WatchRequestChannel(BackendChannel& channel);
    bool RefuseWhenLoggedOut(const BackendErrorHandler& onError) const;
    void Request(const QUrl& url, const std::string& operation, Json arguments, BackendChannel::ResultHandler onResult,
        BackendErrorHandler onError);
    void Join(const std::string& operation, Json arguments, JoinHandler onSuccess, BackendErrorHandler onError);

    QUrl m_serverUrl;
    bool m_useSecureApi;
    bool m_useSecureRooms = false;
    std::optional<ServerEndpoint> m_developmentServer;
    Json m_login;
    std::string m_userId;
    bool m_isLoggedOut = false;
    std::vector<std::shared_ptr<BackendChannel>> m_channels;
    std::map<QUrl, std::weak_ptr<BackendChannel>> m_sharedChannels;
    std::vector<GameRequest> m_waitingRequests;
    /// One for each request channel that was opened; few, since a lost one makes its owner log in anew.
    std::vector<Subscription> m_requestChannelWatches;
};

} // namespace Skarn
