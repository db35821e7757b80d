#pragma once

#include "platform/network/Network.h"

#include <QUrl>

namespace Skarn {

/// The desktop's network. A server that answers on this machine counts as one, so the game works with no internet.
class DesktopNetwork final : public INetwork {
public:
    explicit DesktopNetwork(QUrl serverUrl);

    NetworkReachability InternetReachability() const override;
    bool CanPing() const override;
    std::unique_ptr<IPing> Ping(const std::string& address) override;

private:
    bool IsLocalServerAnswering() const;

    QUrl m_serverUrl;
};

} // namespace Skarn
