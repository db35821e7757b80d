#pragma once

#include "platform/backend/Backend.h"

#include <QUrl>

namespace Skarn {

/// The backend reached over WebSockets, as docs/protocol.md describes it.
class WebSocketBackend final : public IBackend {
public:
    /// An https or wss address makes every connection secure, whatever the switches say.
    explicit WebSocketBackend(QUrl serverUrl);

    void SetUseSecureApiRequests(bool isSecure) override { m_useSecureApi = isSecure; }
    void Authenticate(const std::string& gameId, const std::string& connectionId, const TextMap& arguments,
        std::function<void(std::shared_ptr<IBackendClient>)> onSuccess, BackendErrorHandler onError) override;

private:
    QUrl m_serverUrl;
    bool m_useSecureApi = false;
    std::vector<std::shared_ptr<IBackendClient>> m_authenticating;
};

} // namespace Skarn
