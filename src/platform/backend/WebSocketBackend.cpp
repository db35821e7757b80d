/*
 * Logs a player in through a new client and hands that client to the caller. Until the login is
 * decided, the list of authenticating clients owns it; either outcome takes it off the list.
 */
#include "platform/backend/WebSocketBackend.h"

#include "platform/backend/WebSocketClient.h"

namespace Skarn {

WebSocketBackend::WebSocketBackend(QUrl serverUrl)
    : m_serverUrl(std::move(serverUrl))
{
}

void WebSocketBackend::Authenticate(const std::string& gameId, const std::string& connectionId,
    const TextMap& arguments, std::function<void(std::shared_ptr<IBackendClient>)> onSuccess,
    BackendErrorHandler onError)
{
    const Json login = {{"gameId", gameId}, {"connectionId", connectionId}, {"arguments", arguments}};
    const auto client = std::make_shared<WebSocketClient>(m_serverUrl, m_useSecureApi, login);
    m_authenticating.push_back(client);

    // The callbacks travel into the client's own channel, so a strong pointer in them could make
    // the client own itself.
    const auto release = [this, weakClient = std::weak_ptr<IBackendClient>(client)] {
        auto released = weakClient.lock();
        std::erase(m_authenticating, released);
        return released;
    };
    client->Connect([release, onSuccess = std::move(onSuccess)] { onSuccess(release()); },
        [release, onError = std::move(onError)](const BackendError& error) {
            // Holds the client until onError has returned, since the list has just given up its
            // reference.
            const auto keptAlive = release();
            onError(error);
        });
}

} // namespace Skarn
