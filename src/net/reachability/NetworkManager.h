#pragma once

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "net/reachability/AbstrackChecker.h"
#include "platform/network/Network.h"

namespace Skarn {

/// The one answer to whether the internet is reachable now. It follows the checkers that the remote value "pingers"
/// sets up or, without any, the platform's own value.
class NetworkManager final : public Component, public Singleton<NetworkManager> {
public:
    static constexpr char NO_INTERNET_EVENT[] = "all_pings_failed_no_internet";

    static void CreateSingleton();

    static bool IsReady() { return Instance() != nullptr; }
    /// NotReachable when there is no monitor.
    static NetworkReachability InternetReachability();
    static bool IsReachable() { return InternetReachability() != NetworkReachability::NotReachable; }

    /// Subscribes a member function to OnReachabilityChanged, once, and calls it now when there is a monitor.
    template <typename Owner>
    static void RegisterChangeCallback(Owner* owner, void (Owner::*callback)(NetworkReachability))
    {
        OnReachabilityChanged.Add(owner, callback);
        if (IsReady())
            (owner->*callback)(InternetReachability());
    }

    template <typename Owner>
    static void UnregisterChangeCallback(Owner* owner, void (Owner::*callback)(NetworkReachability))
    {
        OnReachabilityChanged.Remove(owner, callback);
    }

    NetworkReachability Reachability() const { return m_reachability; }
    /// Reads the platform's value again, and follows it if it has changed.
    void CheckConnection();
    bool StateChanged() const;
    bool FullLog() const { return m_fullLog; }
    void SetFullLog(bool isOn) { m_fullLog = isOn; }
    std::string ToString() const { return m_settings.ToString(); }

    static inline Event<NetworkReachability> OnReachabilityChanged;
    /// Raised after each OnReachabilityChanged: the moment to hide the waiting screen.
    static inline Event<> OnPublished;
    /// A battle has been without internet for too long, and is to end with the server-timeout popup.
    static inline Event<> OnServerTimeout;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { StopPingers(); }

    void RemoteConfigManager_onUpdate(bool changed);
    void ReachabilityChanged();
    void SpawnPingers();
    void StopPingers();
    void OnCheckerStateChanged(ENetworkReachability state);
    void SetReachable();
    void SetNonReachable();
    void Publish();
    void WatchPlatform(float delta);
    void CountOnlineDelay(float delta);
    void CountServerTimeout(float delta);
    std::string LogName() const;

    CheckerRemoteSettings m_settings;
    std::vector<std::unique_ptr<INetworkReliabilityChecker>> m_pingers;
    NetworkReachability m_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    NetworkReachability m_toPublish = m_reachability;
    NetworkReachability m_platformReading = m_reachability;
    bool m_hasPublished = false;
    bool m_fullLog = false;
    std::optional<float> m_onlineDelayLeft;
    float m_sincePlatformReading = 0;
    float m_secondsOfflineInBattle = 0;
};

} // namespace Skarn
