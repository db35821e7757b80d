/*
 * Carries out the backend's operations as named JSON requests over channels. Request reuses one
 * channel per address and opens a new one when that is gone, while Join opens a channel for each
 * room and hands it to the caller. A result handler decodes the answer and returns a delivery that
 * calls the caller's handler, so a malformed answer throws before that handler runs. Connect has
 * to come first, as it sets the user id; after Logout, both Request and Join refuse.
 */
#include "platform/backend/WebSocketClient.h"

#include "engine/MainThread.h"
#include "platform/backend/BackendFrames.h"

#include <QDir>

namespace Skarn {
namespace {

using Delivery = BackendChannel::Delivery;

const BackendError LOGGED_OUT = {EBackendErrorCode::LoggedOut, "User not logged-in"};

QUrl ToSocketUrl(QUrl url, bool isSecure)
{
    isSecure = isSecure || url.scheme() == "https" || url.scheme() == "wss";
    url.setScheme(isSecure ? "wss" : "ws");
    // cleanPath removes the double slash that a base path with a trailing slash would leave:
    // /game/ gives /game/backend, and an empty path gives /backend.
    url.setPath(QDir::cleanPath(url.path() + BackendFrames::PATH));
    return url;
}

BackendChannel::ResultHandler Acknowledge(std::function<void()> onSuccess)
{
    // The result is ignored; the caller's handler is returned as the delivery and not called here.
    return [onSuccess = std::move(onSuccess)](const Json&) { return onSuccess; };
}

GameRequest ToGameRequest(const Json& request)
{
    return {
        .Id = request.at("id"),
        .Type = request.at("type"),
        .SenderUserId = request.at("sender"),
        .Created = QDateTime::fromMSecsSinceEpoch(request.at("created").get<qint64>(), Qt::UTC),
        .Data = request.at("data").get<TextMap>(),
    };
}

} // namespace

WebSocketClient::WebSocketClient(QUrl serverUrl, bool useSecureApi, Json login)
    : m_serverUrl(std::move(serverUrl))
    , m_useSecureApi(useSecureApi)
    , m_login(std::move(login))
{
}

void WebSocketClient::Connect(std::function<void()> onSuccess, BackendErrorHandler onError)
{
    const auto channel = m_channels.emplace_back(std::make_shared<BackendChannel>(ApiUrl()));
    // Registered under the API address, so that Request finds this channel and does not open a
    // second one.
    m_sharedChannels[ApiUrl()] = channel;
    // Captures a plain pointer, since the handler is given to the channel itself and a shared one
    // could keep the channel alive through its own callback.
    const auto onResult = [this, channel = channel.get(), onSuccess = std::move(onSuccess)](const Json& result) {
        m_userId = ReadUserId(result);
        // The watch starts only after a successful login, so a login that fails does not raise
        // OnConnectionLost.
        WatchRequestChannel(*channel);
        return onSuccess;
    };
    channel->LogIn(m_login, onResult, std::move(onError));
}

void WebSocketClient::Logout()
{
    // Set before the channels close, because the watches read it to tell a logout from a lost
    // connection. Channels of joined rooms have left the list by then and are not closed here.
    m_isLoggedOut = true;
    for (const auto& channel : m_channels)
        channel->Close(LOGGED_OUT);
}

void WebSocketClient::SetDevelopmentServer(std::optional<ServerEndpoint> endpoint)
{
    m_developmentServer = std::move(endpoint);
}

void WebSocketClient::ListRooms(const std::string& roomType, const TextMap& searchCriteria, int resultLimit,
    int resultOffset, std::function<void(const std::vector<RoomInfo>&)> onSuccess, BackendErrorHandler onError)
{
    const auto onResult = [onSuccess = std::move(onSuccess)](const Json& result) -> Delivery {
        std::vector<RoomInfo> rooms;
        for (const Json& room : result.at("rooms"))
            rooms.push_back({room.at("id"), room.at("roomType"), room.at("onlineUsers")});
        return std::bind_front(onSuccess, std::move(rooms));
    };
    Request(RoomsUrl(), "listRooms",
        {{"roomType", roomType}, {"criteria", searchCriteria}, {"limit", resultLimit}, {"offset", resultOffset}},
        onResult, std::move(onError));
}

void WebSocketClient::CreateRoom(const std::string& roomId, const std::string& roomType, bool visible,
    const TextMap& roomData, std::function<void(const std::string& roomId)> onSuccess, BackendErrorHandler onError)
{
    const auto onResult = [onSuccess = std::move(onSuccess)](const Json& result) -> Delivery {
        return std::bind_front(onSuccess, result.at("roomId").get<std::string>());
    };
    Request(RoomsUrl(), "createRoom",
        {{"roomId", roomId}, {"roomType", roomType}, {"visible", visible}, {"roomData", roomData}}, onResult,
        std::move(onError));
}

void WebSocketClient::CreateJoinRoom(const std::string& roomId, const std::string& roomType, bool visible,
    const TextMap& roomData, const TextMap& joinData, JoinHandler onSuccess, BackendErrorHandler onError)
{
    Join("createJoinRoom",
        {{"roomId", roomId}, {"roomType", roomType}, {"visible", visible}, {"roomData", roomData},
            {"joinData", joinData}},
        std::move(onSuccess), std::move(onError));
}

void WebSocketClient::JoinRoom(
    const std::string& roomId, const TextMap& joinData, JoinHandler onSuccess, BackendErrorHandler onError)
{
    Join("joinRoom", {{"roomId", roomId}, {"joinData", joinData}}, std::move(onSuccess), std::move(onError));
}

void WebSocketClient::LoadMyPlayerObject(LoadHandler onSuccess, BackendErrorHandler onError)
{
    Load(PLAYER_OBJECTS, m_userId, std::move(onSuccess), std::move(onError));
}

void WebSocketClient::Load(
    const std::string& table, const std::string& key, LoadHandler onSuccess, BackendErrorHandler onError)
{
    const auto onResult = [table, key, onSuccess = std::move(onSuccess)](const Json& result) -> Delivery {
        // A null object in the answer gives an empty one that still knows its table and key; any
        // other value that is not an object throws.
        return std::bind_front(onSuccess, DatabaseObject(result.at("object"), table, key));
    };
    Request(ApiUrl(), "loadObject", {{"table", table}, {"key", key}}, onResult, std::move(onError));
}

void WebSocketClient::Save(const std::string& table, const std::string& key, const DatabaseObject& changes,
    std::function<void()> onSuccess, BackendErrorHandler onError)
{
    // Only the part that the handle points to is sent, and the table and key come from the
    // parameters, not from the handle.
    Request(ApiUrl(), "saveObject", {{"table", table}, {"key", key}, {"changes", changes.Values()}},
        Acknowledge(std::move(onSuccess)), std::move(onError));
}

void WebSocketClient::Send(const std::string& requestType, const TextMap& data,
    const std::vector<std::string>& recipients, std::function<void()> onSuccess, BackendErrorHandler onError)
{
    Request(ApiUrl(), "sendRequest", {{"type", requestType}, {"data", data}, {"recipients", recipients}},
        Acknowledge(std::move(onSuccess)), std::move(onError));
}

void WebSocketClient::Refresh(std::function<void()> onSuccess, BackendErrorHandler onError)
{
    const auto onResult = [this, onSuccess = std::move(onSuccess)](const Json& result) {
        // Collected in a separate list, so that a malformed entry throws while the waiting
        // requests are still unchanged.
        std::vector<GameRequest> requests;
        for (const Json& request : result.at("requests"))
            requests.push_back(ToGameRequest(request));
        m_waitingRequests = std::move(requests);
        return onSuccess;
    };
    Request(ApiUrl(), "listRequests", Json::object(), onResult, std::move(onError));
}

// Takes the list by value, because a caller may pass WaitingRequests itself, which the loop
// shrinks. The requests leave the local list at once; when the server refuses, only a later
// Refresh can bring them back.
void WebSocketClient::Delete(
    std::vector<GameRequest> requests, std::function<void()> onSuccess, BackendErrorHandler onError)
{
    std::vector<std::string> ids;
    for (const GameRequest& request : requests) {
        ids.push_back(request.Id);
        std::erase(m_waitingRequests, request);
    }
    Request(ApiUrl(), "deleteRequests", {{"ids", ids}}, Acknowledge(std::move(onSuccess)), std::move(onError));
}

QUrl WebSocketClient::ApiUrl() const
{
    return ToSocketUrl(m_serverUrl, m_useSecureApi);
}

QUrl WebSocketClient::RoomsUrl() const
{
    if (!m_developmentServer)
        return ToSocketUrl(m_serverUrl, m_useSecureRooms);

    // This address starts without a scheme, so the switch for rooms alone decides between ws and
    // wss.
    QUrl url;
    url.setHost(QString::fromStdString(m_developmentServer->Host));
    // QUrl reads -1 as no port and rejects numbers outside its range, so 70000 would become 65535
    // and -5 would become -1.
    url.setPort(std::clamp<int>(m_developmentServer->Port, -1, std::numeric_limits<quint16>::max()));
    return ToSocketUrl(url, m_useSecureRooms);
}

std::shared_ptr<BackendChannel> WebSocketClient::Open(const QUrl& url)
{
    std::erase_if(m_channels, [](const auto& channel) { return channel->HasEnded(); });
    const auto channel = m_channels.emplace_back(std::make_shared<BackendChannel>(url));
    // Sends the same login as Connect and returns without waiting for the answer. ReadUserId is
    // called for its check alone.
    channel->LogIn(m_login,
        [this](const Json& result) -> Delivery {
            ReadUserId(result);
            return {};
        },
        {});
    return channel;
}

std::string WebSocketClient::ReadUserId(const Json& result) const
{
    // A connection acts for the user that the answer names, so it has to be the one that logged in.
    const std::string& expected = m_login.at("arguments").at("userId").get_ref<const std::string&>();
    // The object test lets null or a list end in the first throw below, just like an answer
    // without a user id.
    const Json* named = result.is_object() && result.contains("userId") ? &result.at("userId") : nullptr;
    if (!named || !named->is_string())
        throw std::runtime_error("The login's answer names no user");
    if (named->get_ref<const std::string&>() != expected)
        throw std::runtime_error("The login's answer names another user: " + named->get<std::string>());
    return expected;
}

void WebSocketClient::WatchRequestChannel(BackendChannel& channel)
{
    m_requestChannelWatches.push_back(channel.OnEnded.Subscribe([this](const BackendError& error) {
        if (!m_isLoggedOut)
            OnConnectionLost.Raise(error);
    }));
}

bool WebSocketClient::RefuseWhenLoggedOut(const BackendErrorHandler& onError) const
{
    // Posted rather than called directly, with copies of the handler and the error, so that
    // nothing refers to the caller's arguments later.
    if (m_isLoggedOut)
        MainThread::Post(std::bind_front(onError, LOGGED_OUT));
    return m_isLoggedOut;
}

void WebSocketClient::Request(const QUrl& url, const std::string& operation, Json arguments,
    BackendChannel::ResultHandler onResult, BackendErrorHandler onError)
{
    if (RefuseWhenLoggedOut(onError))
        return;
    // An address used for the first time gets an empty entry here, whose lock gives null and leads
    // to a new channel.
    auto channel = m_sharedChannels[url].lock();
    if (!channel || !channel->Connected()) {
        channel = Open(url);
        m_sharedChannels[url] = channel;
        // A room server with an address of its own is not watched, so losing its channel does not
        // raise OnConnectionLost. When both addresses are equal, they share the channel and its
        // watch.
        if (url == ApiUrl())
            WatchRequestChannel(*channel);
    }
    channel->Request(operation, std::move(arguments), std::move(onResult), std::move(onError));
}

void WebSocketClient::Join(
    const std::string& operation, Json arguments, JoinHandler onSuccess, BackendErrorHandler onError)
{
    if (RefuseWhenLoggedOut(onError))
        return;
    // m_channels owns the new channel, and the callbacks hold a plain pointer so that the channel
    // does not own itself. It is not entered in m_sharedChannels, which keeps other requests off
    // it.
    BackendChannel* channel = Open(RoomsUrl()).get();
    const auto onResult = [this, channel, onSuccess = std::move(onSuccess)](const Json& result) -> Delivery {
        channel->SetRoomId(result.at("roomId"));
        // Taken before the erase, which drops the client's own reference; the delivery then
        // carries the channel to the caller. A missing room id throws earlier, with the channel
        // still in the list.
        const auto room = channel->shared_from_this();
        std::erase(m_channels, room);
        return std::bind_front(onSuccess, room);
    };
    channel->Request(
        operation, std::move(arguments), onResult, [channel, onError = std::move(onError)](const BackendError& error) {
            // The channel was opened for this join alone, so it is closed before the caller hears
            // of the failure.
            channel->Close(error);
            onError(error);
        });
}

} // namespace Skarn
