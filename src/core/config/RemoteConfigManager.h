#pragma once

#include "engine/Component.h"
#include "engine/ReadyEvent.h"
#include "engine/Singleton.h"
#include "platform/codec/Json.h"

namespace Skarn {

/// The settings that the server gives the client, backed by those last cached on the device.
class RemoteConfigManager final : public Component, public Singleton<RemoteConfigManager> {
public:
    static RemoteConfigManager& LoadAtStartup();

    static bool ConfigReady();

    // A key that is unknown, or holds another kind of value, reads as missing, 0 or false.
    static std::optional<std::string> GetString(const std::string& key);
    static int GetInt(const std::string& key);
    static bool GetBool(const std::string& key);

    /// Stores the map, without its secrets, for the next start.
    static void CacheRemoteConfig(const Json& map);

    /// Fetches again when the network comes back before the server has ever answered.
    void OnReachabilityChanged(bool isReachable);

    /// Raised at the first successful fetch, or after a short time without one.
    ReadyEvent onConfigReady;
    /// Raised after each successful fetch, with whether the values changed.
    Event<bool> onUpdate;

private:
    void Awake() override;
    void Start() override;

    static const Json* Find(const std::string& key);
    void LoadCache();
    void OnFetchCompleted(bool success, bool changed, int responseCode);
    void OnRemoteConfigReady(bool changed);
    void NotifyReady() { onConfigReady.Raise(); }

    Json m_cachedSettings = Json::object();
};

} // namespace Skarn
