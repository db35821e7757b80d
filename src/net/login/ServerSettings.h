#pragma once

#include "net/login/ServerCredentials.h"

namespace Skarn {

/// The credentials shipped with the build, in content/settings/DebugServerCreds.json.
struct ServerCredStorage {
    ServerCredentials DebugCreds;
    ServerCredentials ReleaseCreds;

    /// None when the file is missing or unreadable.
    static std::optional<ServerCredStorage> Load();
    void MapJson(JsonMapper& json);
    /// The debug record when the game runs with --debug, otherwise the release record.
    std::string ToJSON() const;
};

/// The shipped settings of the server connection, in content/settings/DefaultServerConfig.json.
struct ServerSettings {
    ServerCredStorage ServerCreds;
    /// Use the shipped credentials whatever the remote configuration says.
    bool IgnoreRemoteConfig = false;
    /// What the platform's sign-in knows this game by.
    std::string WebClientId;
    /// The base address of the card web service; empty when it is that of the other hosted services.
    std::string CardServiceUrl;

    /// None when the file is missing or unreadable.
    static std::optional<ServerSettings> Load();
    void MapJson(JsonMapper& json);
    std::string GetCredsJSON() const { return ServerCreds.ToJSON(); }
};

} // namespace Skarn
