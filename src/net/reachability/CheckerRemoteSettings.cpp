/*
 * Maps the settings to and from their JSON keys, prints them through that same mapping and
 * compares them.
 */
#include "net/reachability/CheckerRemoteSettings.h"

namespace Skarn {

void CheckerRemoteSettings::MapJson(JsonMapper& json)
{
    json("use_ping", UsePing);
    json("use_http", UseHTTP);
    json("recheck_count", RecheckCount);
    json("check_interval", CheckInterval);
    json("recheck_interval", RecheckInterval);
    // Despite its key, this limit also applies to the HTTP targets, which are built with the same
    // Timeout.
    json("ping_timeout", Timeout);
    json("bad_conn_threshold", BadThreshold);
    json("ping_servers", PingServers);
    json("host_servers", HostServers);
    json("full_log", FullLog);
    json("online_delay", OnlineDelay);
}

std::string CheckerRemoteSettings::Print(bool fineFormatted) const
{
    constexpr int indent = 2;
    const std::string text = ToJsonText(*this);
    // The fine form parses the compact text again and dumps it indented, so both forms carry the
    // same fields.
    return fineFormatted ? ParseJson(text).dump(indent) : text;
}

bool CheckerRemoteSettings::operator==(const CheckerRemoteSettings& other) const
{
    return UsePing == other.UsePing && UseHTTP == other.UseHTTP && RecheckCount == other.RecheckCount
        && CheckInterval == other.CheckInterval && Timeout == other.Timeout
        && PingServers.size() == other.PingServers.size() && BadThreshold == other.BadThreshold;
}

} // namespace Skarn
