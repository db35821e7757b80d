#pragma once

#include "engine/Singleton.h"
#include "net/BattleSession.h"
#include "net/UserProfileObject.h"
#include "net/cache/LocalServer.h"
#include "net/login/ServerCredentials.h"
#include "net/protocol/IncomingMessageData.h"
#include "platform/backend/Backend.h"
#include "platform/network/Network.h"

namespace Skarn {

struct GameRequestData;

/// The client's hub towards the backend: it logs in and stays logged in, keeps the player's profile and the local
/// cache, and creates the rooms of battles. Each of the three has a source file of its own.
class ServerManager final : public Component, public Singleton<ServerManager> {
public:
    using Action = std::function<void()>;
    /// Starts the session of a battle; null when that fails.
    using BattleFactory = std::function<BattleSession*(const BattleData&)>;
    /// Creates or finds the matchmaker that shows `qrText`, reports what it reads and follows `errors`.
    using MatchmakerFactory = std::function<IMatchmakerQR&(const std::string& qrText,
        std::function<void(const std::string&)> onRecognized, Event<const std::string&>& errors)>;

    static void CreateSingleton();

    // The login.

    /// There is a manager, and it is logged in.
    static bool IsReady() { return Instance() && Instance()->IsLoggedIn(); }
    static std::string DeviceUID();
    static void Login();
    static void Logout();
    static void ReLogin();
    static void SendBackendErrorEvent(const std::string& prefix, const BackendError& error);
    static std::filesystem::path CredsOverridesFile();

    /// The backend user id of the latest login on this device; empty before the first.
    static std::string UserId();
    static std::string AuthToken();
    static bool IsRegistered();
    static void EraseCachedData();

    bool IsLoggedIn() const { return m_isLoggedIn; }
    const ServerCredentials& Creds() const { return m_serverCreds; }
    /// Null until the first authentication, and another after each relogin.
    const std::shared_ptr<IBackendClient>& Client() const { return m_client; }

    void DoLoginAsync();
    void DoLogout(bool notify);
    /// Logs, reports and publishes an error, and logs in anew when the connection is at fault.
    void OnBackendError(const BackendError& error);

    static inline Event<UserProfileObject&> onLogin;
    static inline Event<> onLogout;
    /// The connection was lost while logged in; the login and the service session have ended with it.
    static inline Event<> onConnectionLost;
    /// The first login on this device, with the device identity.
    static inline Event<const std::string&> onRegister;
    static inline Event<const BackendError&> onServerError;

    // The profile and the cache.

    /// Null until the first login. From then on it is one object, so references and subscriptions outlast a relogin.
    UserProfileObject* UserProfile() const { return m_userProfile.get(); }
    /// Null until the first authentication.
    LocalServer* LocalCache() const { return m_localhost.get(); }
    /// The built-in configuration until there is a cache.
    IPlayerConfig& PlayerSetting() const;

    void GetUserInfoAsync(std::function<void(const UserProfileObject&)> callback);
    /// Null when the cache has no readable profile of that user.
    std::unique_ptr<UserProfileObject> FindCachedProfile(const std::string& userId) const;
    void SaveProfile();
    /// Has the owned cards validated and the cache refreshed soon, and tries until that has worked, also after a
    /// restart. For whenever the server may have changed the account without the client hearing of it.
    void RefreshUserData();
    /// As RefreshUserData, and takes the rank from the server again once the account has come: for a battle whose end
    /// this phone did not hear, which the refresh says nothing of.
    void RefreshUserDataAndRank();
    void ProcessRefreshUserData(const FullServiceData& data);

    // Battles. A request for a match ends with exactly one of its callbacks.

    static std::string GetRooomType(EBattleMode mode);
    /// Ends the running battle at once, and calls off the duels that wait for an answer, so that their rooms close.
    static void TerminateAllBattles();

    void SetBattleFactory(BattleFactory factory) { m_battleFactory = std::move(factory); }
    void SetMatchmakerFactory(MatchmakerFactory factory) { m_matchmakerFactory = std::move(factory); }
    BattleSession* CurrentBattle() const { return m_currentBattle; }

    bool CreateSoloMatch(Action onSuccess, BackendErrorHandler onError, TextMap data = {});
    bool CreatePracticeMatch(Action onSuccess, BackendErrorHandler onError);
    /// Creates the room and invites the opponent; the battle starts with JoinMatch.
    bool CreateDuoMatch(const std::string& opponentId, Action onSuccess, BackendErrorHandler onError);
    bool CreateMatchWithPlayer(
        const std::string& userId, EBattleMode mode, TextMap data, Action onSuccess, BackendErrorHandler onError);
    /// Starts the duel of a received invitation, or of the answer to one that was sent.
    bool JoinMatch(const GameRequestData& joinData);
    bool CreateBattleManager(const BattleData& battleData);
    /// To be called when a battle's session has started.
    void BattleManager_onBattleReady() { m_pendingDuels.clear(); }
    void ShowQRMatchmaker(std::function<void(IMatchmakerQR&)> onSuccess, BackendErrorHandler onError);

    /// A text for the player.
    Event<const std::string&> onMatcmakingError;

private:
    void Awake() override;
    void OnApplicationQuit();
    void WithdrawDuel(const std::string& opponentId, const BattleData& duel);

    void RemoteConfigManager_onUpdate(bool changed);
    bool LoadCredsOverrides();
    void MergeConfiguredCreds();
    void FinishOnUpdate();
    void OnNetworkReachabilityChanged(NetworkReachability state);
    void OnAuthenticateFailed(const BackendError& error);
    void OnAuthenticated(std::shared_ptr<IBackendClient> client);
    /// Logs in anew at once, and from then on as after any failed login.
    void OnRequestConnectionLost(const BackendError& error);
    /// Ends the login, whose client may stay for what it still has under way, and the service session, and says that
    /// the connection was lost.
    void ForgetSession();
    void OnProfileLoaded(const UserProfileObject& profile);
    void OnLoginFailed(const BackendError& error);
    void DoSilentRelogin();
    void ScheduleRelogin();

    void InitializePlayerObject(DatabaseObject dbo, std::function<void(const DatabaseObject&)> onDone);
    void StartUserDataRefresh();
    void ValidateOwnedCards();
    void OnServiceMessage(const IncomingMessageData& message);
    /// Takes the rank from the player object anew; a failure leaves it for the next login.
    void ReloadRank();
    void RetryUserDataRefresh();
    void ScheduleUserDataRefresh(float delay);
    void UpdateFighters(const FightersData<FighterDataOverrided>& fighters);
    void UpdateLibraryGear(const LibraryGearMap& items);

    void CreateMatchAsync(const std::string& opponentId, EBattleMode mode, TextMap data,
        std::function<void(const BattleData&)> callback, BackendErrorHandler onError);
    /// Ends with `onSuccess` once the backend has taken the invitation, or with `onError`.
    void InviteToCreatedMatch(
        const std::string& opponentId, const BattleData& battleData, Action onSuccess, BackendErrorHandler onError);
    void OnMatchmakingCode(const std::string& text);

    /// How far the validation of the owned cards, which follows a first login, has come.
    enum class EUserDataRefresh { Idle, Fetching, AwaitingValidation };

    ServerCredentials m_serverCreds;
    std::shared_ptr<IBackendClient> m_client;
    std::unique_ptr<LocalServer> m_localhost;
    std::unique_ptr<UserProfileObject> m_userProfile;
    int m_loginTries = 0;
    /// The logins in a row that the server refused.
    int m_refusedLogins = 0;
    bool m_isLoggingIn = false;
    bool m_isLoggedIn = false;
    RoutineHandle m_relogin;
    EUserDataRefresh m_userDataRefresh = EUserDataRefresh::Idle;
    bool m_isRankDue = false;
    RoutineHandle m_userDataRetry;
    /// Runs while the validation's refresh is awaited.
    RoutineHandle m_userDataAnswer;

    BattleFactory m_battleFactory;
    MatchmakerFactory m_matchmakerFactory;
    /// By the invited opponent's user id.
    std::map<std::string, BattleData> m_pendingDuels;
    Weak<BattleSession> m_currentBattle;
    Weak<Component> m_qrReader;
};

} // namespace Skarn
