#pragma once

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "net/login/LogInProviders.h"

namespace Skarn {

/// Obtains the device identity, under which the player is known to the backend, and retries until it has one.
class LogInManager final : public Component, public Singleton<LogInManager> {
public:
    explicit LogInManager(std::unique_ptr<IBaseLogIn> provider = std::make_unique<LogInAndroid>());

    static void LoadAtStartup();
    /// Starts an attempt when there is a manager.
    static void TryLogin();

    /// The identity is known; it stays so for the run.
    static bool LoggedIn() { return Instance() && Instance()->m_loggedIn; }
    static bool LogInProcess() { return Instance() && Instance()->m_logInProcess; }
    static std::string DeviceUID() { return Instance() ? Instance()->m_deviceUid : ""; }

    /// Calls the handler once: at once when the identity is known, otherwise when it arrives.
    static void onLoggedIn(const Tracked* subscriber, std::function<void()> handler);

    /// Does nothing during an attempt and once the identity is known.
    void LogIn();
    /// For an owner that wants the attempt made at start-up; no hook calls it.
    void StartDisabled() { LogIn(); }

    static std::string GetCachedUid();
    static void SetCachedUid(const std::string& deviceUid);

private:
    void Awake() override;
    void OnSuccess(const std::string& deviceUid, bool needCaching);
    void NotifyLoggedIn();
    void OnError(const std::string& error);
    void RepeatLogIn();

    static inline Event<> OnLoggedIn;

    std::unique_ptr<IBaseLogIn> m_provider;
    bool m_loggedIn = false;
    bool m_logInProcess = false;
    std::string m_deviceUid;
};

} // namespace Skarn
