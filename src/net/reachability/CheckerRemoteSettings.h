#pragma once

#include "core/helpers/JsonMapper.h"

namespace Skarn {

/// How the reachability monitor checks the internet: the remote value "pingers". Times are in seconds.
struct CheckerRemoteSettings {
    bool UsePing = false;
    bool UseHTTP = false;
    /// How many cycles in a row must fail before a checker gives up.
    std::uint32_t RecheckCount = 3;
    float CheckInterval = 1;
    float RecheckInterval = 0.5f;
    float Timeout = 5;
    std::uint32_t BadThreshold = 2;
    std::vector<std::string> PingServers;
    std::vector<std::string> HostServers;
    bool FullLog = false;
    /// How long a regained reachability must last before it is published.
    float OnlineDelay = 0;

    void MapJson(JsonMapper& json);
    std::string Print(bool fineFormatted) const;
    std::string ToString() const { return Print(false); }
    /// Compares only what shapes the ping checker's cycle.
    bool operator==(const CheckerRemoteSettings& other) const;
};

} // namespace Skarn
