#pragma once

#include "platform/http/HttpClient.h"

class QNetworkAccessManager;

namespace Skarn {

/// HTTP and HTTPS through Qt Network. The engine counts as busy while a request is under way.
class DesktopHttpClient final : public IHttpClient {
public:
    /// An answer that is collected in memory ends with an error beyond this size.
    static constexpr size_t MaxBodySize = 16 << 20;

    DesktopHttpClient();
    ~DesktopHttpClient() override;

    std::shared_ptr<IHttpCall> Send(HttpRequest request) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace Skarn
