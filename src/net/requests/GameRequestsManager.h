#pragma once

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "net/requests/GameRequestData.h"

#include <chrono>

namespace Skarn {

struct BattleData;

/// Sends duel invitations and the answers to them as game requests, and polls for those sent to this player.
class GameRequestsManager final : public Component, public Singleton<GameRequestsManager> {
public:
    /// The remote value "game_requests". Times are in seconds.
    struct GRMConfigData {
        float RefreshInterval = 30;
        /// Between two requests of one kind.
        float MinSendInterval = 30;
        bool AutoStart = true;
        /// Whether the active requests are dropped once they have been published.
        bool RemoveUncompletedRequests = true;

        void MapJson(JsonMapper& json);
    };

    static constexpr char CONFIG_KEY[] = "game_requests";

    // These give false when nothing was sent: logged out, too soon after the last of that kind, or nothing to answer.
    /// `onSent` once the backend has taken the invitation, `onRefused` with its error otherwise.
    static bool SendBattleInvite(const std::string& recipientId, const BattleData& battleData,
        std::function<void()> onSent, BackendErrorHandler onRefused);
    static bool AcceptBattleInvite(const GameRequestData& inviteData);
    static bool RejectBattleInvite(const GameRequestData& inviteData);
    /// A Reject that names the room: the invitation to it is off. It follows an invitation, which has kept to the
    /// interval already, so it neither waits for the interval nor counts towards it.
    static bool SendBattleWithdrawal(const std::string& recipientId, const BattleData& battleData);
    static bool SendRequest(ERequestType type, const std::string& recipientId, const TextMap& data,
        std::function<void()> onSent = {}, BackendErrorHandler onRefused = {});
    static void CompleteRequest(const GameRequest& request);

    bool SendGameRequest(ERequestType type, const std::string& recipientId, const TextMap& data,
        std::function<void()> onSent = {}, BackendErrorHandler onRefused = {});
    bool CheckSendTime(ERequestType type) const;
    void UpdateSendTime(ERequestType type);

    void StartChecks();
    void StopChecks() { m_refreshRoutine.Stop(); }
    /// False while logged out.
    bool FetchGameRequests();

    const GRMConfigData& Config() const { return m_config; }
    void PrintConfig() const;

    static inline Event<const BackendError&> OnError;
    static inline Event<const GameRequestResult&> OnActiveRequests;

private:
    void Awake() override;
    void Start() override;

    static bool Answer(const GameRequestData& inviteData, ERequestType answer);
    static void ReportError(const BackendError& error) { OnError.Raise(error); }
    void OnConfigReady();
    Routine GRRefreshRoutine(float interval);
    void OnRequestsRefreshed();

    GRMConfigData m_config;
    std::shared_ptr<IBackendClient> m_client;
    RoutineHandle m_refreshRoutine;
    GameRequestResult m_activeRequests;
    std::vector<GameRequest> m_lastListed;
    std::map<ERequestType, std::chrono::system_clock::time_point> m_lastSendTimes;
};

} // namespace Skarn
