/*
 * Logs the player in to the backend and retries after failures. RemoteConfigManager_onUpdate()
 * gathers the credentials; a reachability callback or Login() then leads to DoLoginAsync(), which
 * authenticates, sets up the client and the local cache, fetches the profile and only then counts
 * as logged in. Failures go through ScheduleRelogin(), while a lost connection logs in anew at
 * once. m_isLoggingIn and m_isLoggedIn admit one login at a time; m_loginTries limits the
 * attempts, and m_refusedLogins stretches the pause between them.
 */
#include "net/ServerManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/RemoteConfigManager.h"
#include "core/helpers/ApplicationHelpers.h"
#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/save/PreferencesWrapper.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "net/login/LogInManager.h"
#include "net/login/ServerSettings.h"
#include "net/reachability/NetworkManager.h"
#include "net/service/ServiceManager.h"
#include "platform/Platform.h"
#include "platform/backend/BackendFrames.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <cmath>

namespace Skarn {
namespace {

constexpr char USER_ID_KEY[] = "nakama.UserId";
constexpr char REGISTERED_KEY[] = "nakama.registered";
constexpr char AUTH_TOKEN_KEY[] = "nakama.AuthToken";
constexpr char CREDS_CONFIG_KEY[] = "serverCreds";
constexpr float LOGIN_DELAY = 10;
/// A server that refuses the login is asked again after a pause that doubles each time, up to this.
constexpr float MAX_REFUSED_LOGIN_DELAY = 320;

/// Failures of the way to the server, as opposed to answers of a server that refuses.
bool IsConnectionFault(const BackendError& error)
{
    using enum EBackendErrorCode;
    // OnAuthenticateFailed() counts as refusals the errors that are not listed here, and those
    // alone lengthen the pause.
    return error.Code == NetworkIssue || error.Code == HeartbeatFailed;
}

void StorePreference(const std::string& key, const std::string& value)
{
    Platform::Current().Prefs().SetString(key, value);
    Platform::Current().Prefs().Save();
}

// A CodecError is logged and becomes false, so that a malformed source does not stop the login.
bool TryMerge(ServerCredentials& credentials, std::string_view json)
{
    try {
        StructHelper::FromJson(credentials, json);
        return true;
    } catch (const CodecError& failure) {
        Log::Error(failure.what());
        return false;
    }
}

} // namespace

void ServerManager::CreateSingleton()
{
    if (!Instance())
        SingletonHelpers::CreateSingletonObject<ServerManager>();
}

std::string ServerManager::DeviceUID()
{
    return LogInManager::DeviceUID();
}

void ServerManager::Login()
{
    if (!Instance() || IsReady())
        return;
    // DoLoginAsync() reads m_serverCreds at once, so they have to be loaded before it.
    Instance()->RemoteConfigManager_onUpdate(true);
    Instance()->DoLoginAsync();
}

void ServerManager::Logout()
{
    if (Instance())
        Instance()->DoLogout(true);
}

void ServerManager::ReLogin()
{
    Logout();
    Login();
}

void ServerManager::SendBackendErrorEvent(const std::string& prefix, const BackendError& error)
{
    if (StringHelpers::IsValid(prefix))
        AnalyticsManager::SendEvent("{0}_error:{1}", prefix, error.CodeName());
}

std::filesystem::path ServerManager::CredsOverridesFile()
{
    return ApplicationHelpers::ConfigFolder() / "creds_overrides.json";
}

std::string ServerManager::UserId()
{
    return Platform::Current().Prefs().GetString(USER_ID_KEY);
}

std::string ServerManager::AuthToken()
{
    return Platform::Current().Prefs().GetString(AUTH_TOKEN_KEY);
}

bool ServerManager::IsRegistered()
{
    return PreferencesWrapper::GetBool(REGISTERED_KEY);
}

void ServerManager::EraseCachedData()
{
    // The registered flag stays, so a later login does not raise onRegister again.
    StorePreference(AUTH_TOKEN_KEY, {});
    StorePreference(USER_ID_KEY, {});
}

void ServerManager::Awake()
{
    // A duplicate leaves before it subscribes, so that only the registered instance answers these
    // events.
    if (!RegisterInstance()) {
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
        return;
    }

    Platform::Current().OnQuit.Add(this, &ServerManager::OnApplicationQuit);
    ServiceManager::onRefreshed.Add(this, &ServerManager::ProcessRefreshUserData);
    ServiceManager::onNewMessage.Add(this, &ServerManager::OnServiceMessage);
    ServiceManager::onTerminated.Add(this, &ServerManager::RetryUserDataRefresh);
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) {
        if (!RemoteConfigManager::ConfigReady())
            config->onUpdate.Add(this, &ServerManager::RemoteConfigManager_onUpdate);
        // This event stands for a change in itself, so true is passed to get beyond the check for
        // changed.
        config->onConfigReady.Add(this, [this] { RemoteConfigManager_onUpdate(true); });
    }
}

void ServerManager::OnApplicationQuit()
{
    DoLogout(true);
    // With the pending relogin stopped and the callbacks below removed, neither a timer nor a
    // network change starts a login while the program quits.
    m_relogin.Stop();
    if (RemoteConfigManager* config = RemoteConfigManager::Instance())
        config->onUpdate.RemoveAll(this);
    NetworkManager::UnregisterChangeCallback(this, &ServerManager::OnNetworkReachabilityChanged);
}

void ServerManager::RemoteConfigManager_onUpdate(bool changed)
{
    if (!changed)
        return;
    if (!LoadCredsOverrides())
        MergeConfiguredCreds();
    Log::Info(Format("Server credentials: {0}", m_serverCreds));
    LogInManager::onLoggedIn(this, [this] { FinishOnUpdate(); });
}

bool ServerManager::LoadCredsOverrides()
{
    const std::optional<std::string> text = Files::Read(CredsOverridesFile());
    // Parsed into a fresh object, so a broken file leaves m_serverCreds as they were; a good one
    // replaces them whole, and no other source is consulted.
    ServerCredentials overrides;
    if (!text || text->empty() || !TryMerge(overrides, *text))
        return false;
    m_serverCreds = overrides;
    return true;
}

void ServerManager::MergeConfiguredCreds()
{
    const std::optional<ServerSettings> defaults = ServerSettings::Load();
    // Local settings can rule out the remote configuration; the shipped credentials are then not
    // tried either.
    if (defaults && defaults->IgnoreRemoteConfig) {
        TryMerge(m_serverCreds, defaults->GetCredsJSON());
        return;
    }

    TryMerge(m_serverCreds, RemoteConfigManager::GetString(CREDS_CONFIG_KEY).value_or(""));
    if (m_serverCreds.IsValid())
        return;
    if (const std::optional<ServerCredStorage> shipped = ServerCredStorage::Load())
        TryMerge(m_serverCreds, shipped->ToJSON());
}

void ServerManager::FinishOnUpdate()
{
    // Registering reports the current reachability, which starts the login.
    NetworkManager::RegisterChangeCallback(this, &ServerManager::OnNetworkReachabilityChanged);
}

void ServerManager::OnNetworkReachabilityChanged(NetworkReachability state)
{
    if (state == NetworkReachability::NotReachable) {
        // When the network goes during a login, that login is left to fail by itself.
        if (m_isLoggedIn)
            ForgetSession();
    } else if (!m_isLoggedIn) {
        // A network that has come back gets the full number of attempts, also after the limit had
        // been reached.
        m_loginTries = 0;
        DoLoginAsync();
    }
}

void ServerManager::DoLoginAsync()
{
    if (m_isLoggedIn || m_isLoggingIn) {
        Log::Warning(Format("Already logged in as: {0}", UserId()));
        return;
    }
    m_isLoggingIn = true;
    // This login takes the place of a scheduled one, which would otherwise come due as well.
    m_relogin.Stop();

    const std::string deviceUid = DeviceUID();
    Log::Info(Format("Logg-in using device Id : {0}. Using {1} connection", deviceUid,
        m_serverCreds.SecuredAPI ? "secured" : "unsecured"));
    IBackend& backend = Platform::Current().Backend();
    backend.SetUseSecureApiRequests(m_serverCreds.SecuredAPI);
    backend.Authenticate(m_serverCreds.ServerKey, m_serverCreds.ConnType,
        {{"userId", deviceUid}, {"auth", BackendFrames::CalcAuth(deviceUid, m_serverCreds.PublicKey)}},
        Guard([this](std::shared_ptr<IBackendClient> client) { OnAuthenticated(std::move(client)); }),
        Guard([this](const BackendError& error) { OnAuthenticateFailed(error); }));
}

void ServerManager::OnAuthenticateFailed(const BackendError& error)
{
    if (!IsConnectionFault(error))
        ++m_refusedLogins;
    OnLoginFailed(error);
}

void ServerManager::OnAuthenticated(std::shared_ptr<IBackendClient> client)
{
    m_refusedLogins = 0;
    if (!IsRegistered()) {
        // Saved before the event, so handlers see IsRegistered() as true.
        PreferencesWrapper::SetBool(REGISTERED_KEY, true);
        PreferencesWrapper::Save();
        onRegister.Raise(DeviceUID());
    }

    if (auto previous = std::exchange(m_client, std::move(client))) {
        // It stays until its pending requests have been told that they failed.
        previous->Logout();
        // The task is empty: its captured pointer keeps the old client alive until it has run.
        MainThread::Post([previous] {});
    }
    // The pointer is only compared, never followed: a late report from a replaced client must not
    // end the login of the new one.
    m_client->OnConnectionLost.Add(this, [this, lost = m_client.get()](const BackendError& error) {
        if (lost == m_client.get())
            OnRequestConnectionLost(error);
    });
    IMultiplayer& rooms = m_client->Multiplayer();
    if (m_serverCreds.UseDbgServer)
        rooms.SetDevelopmentServer(ServerEndpoint{m_serverCreds.ServerHost, m_serverCreds.ServerPort});
    rooms.SetUseSecureConnections(m_serverCreds.SecuredGame);

    try {
        // The cache is made once and outlasts relogins. If making it throws, the login counts as
        // failed and the next one tries again.
        if (!m_localhost) {
            m_localhost = std::make_unique<LocalServer>();
            m_localhost->OnDamagedEntry.Add(this, [this] { RefreshUserData(); });
        }
    } catch (const std::exception& failure) {
        Log::Error(Format("{0}::LoginAsync failed to finish: {1}", "ServerManager", failure.what()));
        OnLoginFailed({EBackendErrorCode::GeneralError, failure.what()});
        return;
    }
    GetUserInfoAsync([this](const UserProfileObject& profile) { OnProfileLoaded(profile); });
}

void ServerManager::OnProfileLoaded(const UserProfileObject& profile)
{
    if (!m_userProfile)
        m_userProfile = std::make_unique<UserProfileObject>();
    m_userProfile->Update(profile);
    m_userProfile->SetIcon(profile.Icon());
    StorePreference(USER_ID_KEY, profile.Id());

    Log::Info(Format("Player {0}[{1}] logged in", profile.DisplayName(), profile.Id()));
    m_loginTries = 0;
    // The flags and the stored user id are set before onLogin, so handlers find IsReady() true and
    // UserId() current.
    m_isLoggingIn = false;
    m_isLoggedIn = true;
    onLogin.Raise(*m_userProfile);
    StartUserDataRefresh();
}

void ServerManager::OnLoginFailed(const BackendError& error)
{
    m_isLoggingIn = false;
    // The order matters: scheduling raises m_loginTries, and OnBackendError() then finds it above
    // zero in DoSilentRelogin() and does not schedule a second time. The other way round, a first
    // connection failure would use up two attempts.
    ScheduleRelogin();
    OnBackendError(error);
}

void ServerManager::OnRequestConnectionLost(const BackendError& error)
{
    // A login under way fails by itself, and one is due when the player is not logged in.
    if (!m_isLoggedIn)
        return;
    Log::Error(Format("The connection to the server ended: {0}", error.ToString()));
    // DoLogout() has to come before ForgetSession(), which clears m_isLoggedIn: without that flag
    // it returns before it reaches the client.
    DoLogout(false);
    ForgetSession();
    m_loginTries = 0;
    DoLoginAsync();
}

void ServerManager::ForgetSession()
{
    // What the server did meanwhile went unheard, so neither this login nor the service session is trusted: the next
    // login fetches the account again, on a session of its own.
    m_isLoggedIn = false;
    ServiceManager::TerminateSession("The connection to the server was lost");
    onConnectionLost.Raise();
}

void ServerManager::DoLogout(bool notify)
{
    if (!m_client || !m_isLoggedIn)
        return;
    m_client->Logout();
    // Cleared before onLogout, so that handlers see the player as logged out.
    m_isLoggedIn = false;
    if (notify)
        onLogout.Raise();
}

void ServerManager::OnBackendError(const BackendError& error)
{
    using enum EBackendErrorCode;
    Log::Error(
        Format("Error type: {0}. Message: {1}.\nStactrace: {2}", error.CodeName(), error.Message, error.StackTrace));
    SendBackendErrorEvent("server", error);
    onServerError.Raise(error);
    if (error.Code == UnknownConnection || error.Code == HeartbeatFailed || error.Code == NetworkIssue)
        DoSilentRelogin();
}

void ServerManager::DoSilentRelogin()
{
    // Above zero, a relogin has been scheduled since the count was last reset, so further errors
    // of the same outage add none.
    if (m_loginTries > 0)
        return;
    DoLogout(false);
    ScheduleRelogin();
}

void ServerManager::ScheduleRelogin()
{
    const int limit = m_serverCreds.LoginAttempts;
    // A negative limit means no limit. With 3, counts 0, 1 and 2 schedule a login and count 3
    // gives up, until a success or a network change resets the count.
    if (limit >= 0 && m_loginTries >= limit) {
        Log::Error("Max login attempts reached. Check your internet connection!!!");
        return;
    }
    // One refusal or none waits 10 s, the second in a row 20, the third 40, and the sixth reaches
    // 320, where it stays. Counting at most 16 keeps the exponent small however long the refusals
    // go on.
    const float delay = m_refusedLogins > 1 ? std::min(MAX_REFUSED_LOGIN_DELAY,
                            LOGIN_DELAY * std::exp2(static_cast<float>(std::min(m_refusedLogins, 16) - 1)))
                                            : LOGIN_DELAY;
    Log::Info(Format("Scheduling relogin attemp after {2:F0}s. Attemps made: {0}. Attemps left: {1}.", m_loginTries,
        std::int64_t{limit} - m_loginTries, delay));
    ++m_loginTries;
    m_relogin.Stop();
    m_relogin = Delay(delay, [this] { DoLoginAsync(); });
}

} // namespace Skarn
