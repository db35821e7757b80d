#pragma once

#include "net/reachability/AbstrackChecker.h"

namespace Skarn {

/// Checks with ICMP pings of the settings' `PingServers`.
class PINGChecker final : public AbstrackChecker {
    class PingerObject;

    void OnInit(const CheckerRemoteSettings& settings) override;
};

/// Checks with GET requests to the settings' `HostServers`.
class HTTPChecker final : public AbstrackChecker {
    class HTTPCheckerObject;

    void OnInit(const CheckerRemoteSettings& settings) override;
};

} // namespace Skarn
