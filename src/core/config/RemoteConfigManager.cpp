/*
 * Fetches settings from the server and answers lookups by key, from the live values first and then
 * from a copy kept in the preferences. Awake loads that copy and subscribes to the service. Start
 * asks for a fetch and sets a timer, so readiness is announced even when no answer comes. A
 * successful fetch that changed something is merged into the copy and stored before listeners hear
 * of it.
 */
#include "core/config/RemoteConfigManager.h"

#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/helpers/StringHelpers.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/RemoteSettings.h"
#include "platform/codec/Base64.h"
#include "platform/storage/Preferences.h"

namespace Skarn {
namespace {

constexpr auto PrefsKey = "remote.config";
constexpr float TimeoutDelay = 1.5f;

constexpr auto CredentialsKey = "serverCreds";
constexpr auto SharedKeyMember = "PublicKey";

/// The credentials lose their shared key; ones that cannot be read might hold it anywhere, and go altogether.
Json WithoutSecrets(Json map)
{
    const auto entry = map.find(CredentialsKey);
    if (entry == map.end())
        return map;

    // The credentials are JSON text inside a JSON string, so they are parsed, filtered and written
    // back as text: {"Host":"h","publickey":"k"} becomes {"Host":"h"}, as the name is matched in
    // any letter case.
    const auto credentials = entry->is_string() ? TryParseJson(entry->get<std::string>()) : std::nullopt;
    if (!credentials || !credentials->is_object()) {
        map.erase(entry);
        return map;
    }
    Json harmless = Json::object();
    for (const auto& [name, value] : credentials->items()) {
        if (!StringHelpers::EqualsIgnoreCase(name, SharedKeyMember))
            harmless[name] = value;
    }
    *entry = WriteJson(harmless);
    return map;
}

template <typename T>
T ConvertOrZero(const Json* value)
{
    try {
        return value ? JsonAs<T>(*value) : T{};
    } catch (const CodecError&) {
        return T{};
    }
}

} // namespace

RemoteConfigManager& RemoteConfigManager::LoadAtStartup()
{
    return SingletonHelpers::CreateSingletonObject<RemoteConfigManager>();
}

bool RemoteConfigManager::ConfigReady()
{
    return Instance() && Instance()->onConfigReady.IsReady();
}

std::optional<std::string> RemoteConfigManager::GetString(const std::string& key)
{
    const Json* value = Find(key);
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

int RemoteConfigManager::GetInt(const std::string& key)
{
    return ConvertOrZero<int>(Find(key));
}

bool RemoteConfigManager::GetBool(const std::string& key)
{
    return ConvertOrZero<bool>(Find(key));
}

void RemoteConfigManager::CacheRemoteConfig(const Json& map)
{
    Platform::Current().Prefs().SetString(PrefsKey, EncodeBase64(WriteJson(WithoutSecrets(map))));
}

void RemoteConfigManager::OnReachabilityChanged(bool isReachable)
{
    RemoteSettings& service = Platform::Current().Remote();
    if (!isReachable || service.WasLastUpdatedFromServer())
        return;
    Log::Info("Forcing remote config update!");
    service.ForceUpdate();
}

void RemoteConfigManager::Awake()
{
    // A duplicate leaves before it loads the cache or subscribes, so only the registered instance
    // handles fetches.
    if (!RegisterInstance()) {
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
        return;
    }
    LoadCache();
    RemoteSettings& service = Platform::Current().Remote();
    service.Completed.Add(this, &RemoteConfigManager::OnFetchCompleted);
    // This path only announces readiness; passing false keeps it from merging and writing the
    // cache.
    service.Updated.Add(this, [this] { OnRemoteConfigReady(false); });
}

void RemoteConfigManager::Start()
{
    Platform::Current().Remote().ForceUpdate();
    Delay(TimeoutDelay, [this] { NotifyReady(); });
}

// A live value hides a cached one even when it is of the wrong kind for the getter. The result
// points into the live values or the cache, so read it before either changes.
const Json* RemoteConfigManager::Find(const std::string& key)
{
    if (!Instance())
        return nullptr;
    const Json* value = FindMember(Platform::Current().Remote().Values(), key);
    return value ? value : FindMember(Instance()->m_cachedSettings, key);
}

void RemoteConfigManager::LoadCache()
{
    const Preferences& prefs = Platform::Current().Prefs();
    if (!prefs.HasKey(PrefsKey))
        return;
    try {
        // Assigned only after the whole text has been decoded, so a damaged cache is logged and
        // leaves the settings empty.
        m_cachedSettings = ParseJsonObject(ToText(DecodeBase64(prefs.GetString(PrefsKey))));
    } catch (const CodecError& error) {
        Log::Error(error.what());
    }
}

void RemoteConfigManager::OnFetchCompleted(bool success, bool changed, int responseCode)
{
    Log::Info(Format("Got response from remote config server. Result: {0}, Changed: {1}. Response code: {2}", success,
        changed, responseCode));
    if (!success)
        return;
    OnRemoteConfigReady(changed);
    onUpdate.Raise(changed);
}

void RemoteConfigManager::OnRemoteConfigReady(bool changed)
{
    if (changed) {
        // Merges by top-level key: cached {"a":1,"b":2} and fetched {"b":3} give {"a":1,"b":3}, so
        // a key that the server stops sending keeps its last value.
        m_cachedSettings.update(WithoutSecrets(Platform::Current().Remote().Values()));
        CacheRemoteConfig(m_cachedSettings);
        Log::Info(Format("Remote settings updated:\n {0}", WriteJson(m_cachedSettings)));
    }
    NotifyReady();
}

} // namespace Skarn
