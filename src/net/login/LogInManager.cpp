/*
 * Runs login attempts against a provider until one yields a well-formed identity, then tells the
 * subscribers once. LogIn takes the identity from the preferences if the provider wants caching,
 * and otherwise asks the provider; both ways end in OnSuccess or OnError. OnError schedules the
 * next LogIn, so a failure leads back to the start. Two flags steer this: one blocks a second
 * attempt during the first, the other ends the attempts for good.
 */
#include "net/login/LogInManager.h"

#include "core/helpers/SingletonHelpers.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/backend/BackendFrames.h"
#include "platform/storage/Preferences.h"

namespace Skarn {
namespace {

constexpr char DEVICE_UID_KEY[] = "deviceUID";
constexpr float RETRY_SECONDS = 3;

} // namespace

LogInManager::LogInManager(std::unique_ptr<IBaseLogIn> provider)
    : m_provider(std::move(provider))
{
}

void LogInManager::LoadAtStartup()
{
    SingletonHelpers::CreateSingletonObject<LogInManager>();
}

void LogInManager::Awake()
{
    if (!RegisterInstance())
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
}

void LogInManager::TryLogin()
{
    if (Instance())
        Instance()->LogIn();
}

void LogInManager::onLoggedIn(const Tracked* subscriber, std::function<void()> handler)
{
    // This is also false without a manager. The event is static, so a handler can subscribe before
    // the manager exists.
    if (LoggedIn())
        handler();
    else
        OnLoggedIn.Add(subscriber, std::move(handler));
}

void LogInManager::LogIn()
{
    if (m_loggedIn || m_logInProcess)
        return;
    // Must be set before the provider is called: LogInOther answers inside the call, and setting
    // the flag afterwards would leave it on and block later attempts.
    m_logInProcess = true;

    if (m_provider->NeedCaching()) {
        if (const std::string cached = GetCachedUid(); !cached.empty()) {
            Log::Info("<color=lime>Read UID from cache: </color>" + cached);
            OnSuccess(cached, false);
            return;
        }
        Log::Info("<color=lime>Cached UID is empty. LogIn</color>");
    }
    m_provider->LogIn(Guard([this](const std::string& deviceUid) { OnSuccess(deviceUid, m_provider->NeedCaching()); }),
        Guard([this](const std::string& error) { OnError(error); }));
}

std::string LogInManager::GetCachedUid()
{
    return Platform::Current().Prefs().GetString(DEVICE_UID_KEY);
}

void LogInManager::SetCachedUid(const std::string& deviceUid)
{
    Log::Info("<color=lime>SetCachedUid: </color>" + deviceUid);
    Platform::Current().Prefs().SetString(DEVICE_UID_KEY, deviceUid);
}

void LogInManager::OnSuccess(const std::string& deviceUid, bool needCaching)
{
    // The identity goes to the backend, which would take a damaged one for another player or refuse it for good.
    if (!BackendFrames::IsWellFormedUserId(deviceUid)) {
        // Counts as a failed attempt, so a malformed identity is neither stored nor announced.
        OnError("The device identity is not well formed");
        return;
    }
    Log::Info("<color=lime>LogIn OnSuccess: </color>" + deviceUid);
    m_logInProcess = false;
    m_deviceUid = deviceUid;
    if (needCaching)
        SetCachedUid(deviceUid);
    NotifyLoggedIn();
}

void LogInManager::NotifyLoggedIn()
{
    // The flag is set before the event is raised. A handler that subscribes during the raise is
    // then called at once, instead of joining a list that is about to be cleared.
    if (std::exchange(m_loggedIn, true))
        return;
    OnLoggedIn.Raise();
    OnLoggedIn.Clear();
}

void LogInManager::OnError(const std::string& error)
{
    // Cleared before the retry is scheduled, or LogIn would take the old attempt for a running one
    // and return.
    m_logInProcess = false;
    Log::Error(error);
    RepeatLogIn();
}

void LogInManager::RepeatLogIn()
{
    Log::Info("<color=lime>RepeatLogIn</color>");
    Delay(RETRY_SECONDS, [this] { LogIn(); });
}

} // namespace Skarn
