/*
 * Reads the shipped settings from two JSON files in the content folder. ServerSettings::Load reads
 * its own file first and then attaches the credentials, which ServerCredStorage loads from the
 * other. Each Load reads the disk again, as nothing is kept between calls.
 */
#include "net/login/ServerSettings.h"

#include "core/helpers/Format.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

namespace Skarn {
namespace {

template <typename Settings>
std::optional<Settings> LoadShipped(const std::string& name)
{
    // A missing file gives none without a log line here, unlike one that cannot be parsed.
    const std::optional<std::string> text = Files::Read(Assets::ContentFolder() / "settings" / (name + ".json"));
    if (!text)
        return std::nullopt;
    try {
        return FromJsonText<Settings>(*text);
    } catch (const CodecError&) {
        // Without the parser's message, which may quote the shared key.
        Log::Error(Format("The shipped settings {0} are unreadable", name));
        return std::nullopt;
    }
}

} // namespace

std::optional<ServerCredStorage> ServerCredStorage::Load()
{
    return LoadShipped<ServerCredStorage>("DebugServerCreds");
}

void ServerCredStorage::MapJson(JsonMapper& json)
{
    json("dev_creds", DebugCreds);
    json("pub_creds", ReleaseCreds);
}

std::string ServerCredStorage::ToJSON() const
{
    const bool isDebug = Platform::Current().Options().isDebug;
    const ServerCredentials& picked = isDebug ? DebugCreds : ReleaseCreds;
    Log::Info(Format("Getting default '{0}' creds: {1}", isDebug ? "debug" : "release", picked));
    return picked.ToJSON();
}

std::optional<ServerSettings> ServerSettings::Load()
{
    auto settings = LoadShipped<ServerSettings>("DefaultServerConfig");
    // Credentials that fail to load become empty ones and do not discard the other settings. The
    // caller therefore cannot take a result as proof of usable credentials.
    if (settings)
        settings->ServerCreds = ServerCredStorage::Load().value_or(ServerCredStorage());
    return settings;
}

void ServerSettings::MapJson(JsonMapper& json)
{
    // ServerCreds is not mapped here because Load fills it from the second file.
    json("IgnoreRemoteConfig", IgnoreRemoteConfig);
    json("WebClientId", WebClientId);
    json("CardServiceUrl", CardServiceUrl);
}

} // namespace Skarn
