/*
 * Sends duel invitations and their answers through the backend client, and polls for those that
 * come in. The client is held only between login and logout or a lost connection, and without it
 * sending returns false and polling idles. Each refresh moves newly listed requests into
 * m_activeRequests, asks the backend to delete what it listed, and publishes the active ones to
 * the handlers. Entries leave that list through CompleteRequest, or after each publication if the
 * config says so.
 */
#include "net/requests/GameRequestsManager.h"

#include "core/config/RemoteConfigManager.h"
#include "core/helpers/ActionHelpers.h"
#include "core/helpers/Format.h"
#include "core/helpers/StringHelpers.h"
#include "data/battle/BattleData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "net/ServerManager.h"

namespace Skarn {
namespace {

using ActionHelpers::SafeInvoke;

constexpr char BACKEND_REQUEST_TYPE[] = "joinbattle";

} // namespace

void GameRequestsManager::GRMConfigData::MapJson(JsonMapper& json)
{
    json("refresh_interval", RefreshInterval);
    json("send_interval", MinSendInterval);
    json("auto_start", AutoStart);
    json("auto_complete", RemoveUncompletedRequests);
}

// False means that nothing was sent, and then neither callback is called. True means only that the
// request was handed to the client; a refusal by the backend arrives later through onRefused.
bool GameRequestsManager::SendBattleInvite(const std::string& recipientId, const BattleData& battleData,
    std::function<void()> onSent, BackendErrorHandler onRefused)
{
    if (!ServerManager::IsReady())
        return false;

    const UserProfileObject& profile = *ServerManager::Instance()->UserProfile();
    TextMap data;
    battleData.ExportTo(data);
    data[GameRequestData::TYPE_KEY] = EnumHelpers::ToString(ERequestType::Invite);
    data[GameRequestData::PROFILE_KEY] = ToJsonText(ProfileData{profile.Id(), profile.Icon(), profile.DisplayName()});
    return SendRequest(ERequestType::Invite, recipientId, data, std::move(onSent), std::move(onRefused));
}

bool GameRequestsManager::AcceptBattleInvite(const GameRequestData& inviteData)
{
    return Answer(inviteData, ERequestType::Join);
}

bool GameRequestsManager::RejectBattleInvite(const GameRequestData& inviteData)
{
    return Answer(inviteData, ERequestType::Reject);
}

bool GameRequestsManager::SendBattleWithdrawal(const std::string& recipientId, const BattleData& battleData)
{
    GameRequestsManager* manager = Instance();
    if (!manager || !manager->m_client)
        return false;
    const TextMap data{{GameRequestData::TYPE_KEY, EnumHelpers::ToString(ERequestType::Reject)},
        {BattleData::MATCH_ID_KEY, battleData.MatchId}};
    // This goes straight to the client, so the send interval cannot hold a withdrawal back, and a
    // withdrawal does not delay the next rejection.
    manager->m_client->GameRequests().Send(
        BACKEND_REQUEST_TYPE, data, {recipientId}, [] {}, ReportError);
    return true;
}

bool GameRequestsManager::Answer(const GameRequestData& inviteData, ERequestType answer)
{
    // IsValid must come first, as it guarantees that Request holds a value before the sender is
    // read from it.
    return inviteData.IsValid()
        && SendRequest(
            answer, inviteData.Request->SenderUserId, {{GameRequestData::TYPE_KEY, EnumHelpers::ToString(answer)}});
}

bool GameRequestsManager::SendRequest(ERequestType type, const std::string& recipientId, const TextMap& data,
    std::function<void()> onSent, BackendErrorHandler onRefused)
{
    return Instance() && Instance()->SendGameRequest(type, recipientId, data, std::move(onSent), std::move(onRefused));
}

void GameRequestsManager::CompleteRequest(const GameRequest& request)
{
    if (Instance())
        std::erase_if(
            Instance()->m_activeRequests, [&](const GameRequestData& active) { return active.Request == request; });
}

bool GameRequestsManager::SendGameRequest(ERequestType type, const std::string& recipientId, const TextMap& data,
    std::function<void()> onSent, BackendErrorHandler onRefused)
{
    // Unknown is -1 and falls outside the range from Invite to Reject, so it is never sent.
    const bool hasBackendType = type >= ERequestType::Invite && type <= ERequestType::Reject;
    if (!m_client || !hasBackendType || !CheckSendTime(type))
        return false;
    const auto onError = [onRefused = std::move(onRefused)](const BackendError& error) {
        ReportError(error);
        SafeInvoke(onRefused, error);
    };
    m_client->GameRequests().Send(
        BACKEND_REQUEST_TYPE, data, {recipientId}, [onSent = std::move(onSent)] { SafeInvoke(onSent); }, onError);
    // The time is recorded when the request is handed over, so one that the backend later refuses
    // still uses up the interval.
    UpdateSendTime(type);
    return true;
}

bool GameRequestsManager::CheckSendTime(ERequestType type) const
{
    // Each type has its own clock. With an interval of 5 seconds, a second Invite is held back 4
    // seconds after the first and allowed after 5, while a Join may go out in between. A type that
    // has not been sent yet passes at once.
    const auto last = m_lastSendTimes.find(type);
    return last == m_lastSendTimes.end()
        || Time::UtcNow() - last->second >= std::chrono::duration<float>(m_config.MinSendInterval);
}

void GameRequestsManager::UpdateSendTime(ERequestType type)
{
    m_lastSendTimes[type] = Time::UtcNow();
}

void GameRequestsManager::StartChecks()
{
    if (!m_refreshRoutine.IsRunning())
        m_refreshRoutine = StartRoutine(GRRefreshRoutine(m_config.RefreshInterval));
}

bool GameRequestsManager::FetchGameRequests()
{
    if (m_client)
        m_client->GameRequests().Refresh(Guard([this] { OnRequestsRefreshed(); }), ReportError);
    // Tells whether there was a client to ask, not whether the refresh succeeded; the polling
    // routine picks its pause by this.
    return m_client != nullptr;
}

void GameRequestsManager::PrintConfig() const
{
    constexpr int indent = 2;
    Log::Info(Format("JSON:\n {0}\nFine print:\n{1}", ToJsonText(m_config), ToJson(m_config).dump(indent)));
}

void GameRequestsManager::Awake()
{
    if (!RegisterInstance()) {
        Destroy();
        return;
    }
    // The login may have happened before this object woke, and in that case onLogin will not bring
    // the client.
    if (ServerManager::IsReady())
        m_client = ServerManager::Instance()->Client();
    ServerManager::onLogin.Add(this, [this](UserProfileObject&) { m_client = ServerManager::Instance()->Client(); });
    ServerManager::onLogout.Add(this, [this] { m_client.reset(); });
    // Polls wait for the next login, which the manager makes.
    ServerManager::onConnectionLost.Add(this, [this] { m_client.reset(); });
    if (RemoteConfigManager* config = RemoteConfigManager::Instance())
        config->onConfigReady.Add(this, &GameRequestsManager::OnConfigReady);
}

void GameRequestsManager::Start()
{
    // A running routine keeps its interval, so it waits for the remote one. No login comes before that anyway.
    const auto autoStart = [this] {
        if (m_config.AutoStart)
            StartChecks();
    };
    // The auto-start handler reads m_config, so it depends on OnConfigReady having filled it
    // first. That handler is subscribed earlier, in Awake.
    if (RemoteConfigManager* config = RemoteConfigManager::Instance())
        config->onConfigReady.Add(this, autoStart);
    else
        autoStart();
}

void GameRequestsManager::OnConfigReady()
{
    const std::string json = RemoteConfigManager::GetString(CONFIG_KEY).value_or("");
    if (!StringHelpers::IsValid(json))
        return;
    try {
        // The value replaces the settings as a whole: what it leaves out is 0 or off.
        GRMConfigData config{0, 0, false, false};
        // Reading into a local keeps m_config untouched when the value turns out to be malformed.
        ReadJson(ParseJsonObject(json), config);
        m_config = config;
    } catch (const CodecError& failure) {
        Log::Error(Format("[GameRequestsManager::OnConfigReady] {0}", failure.what()));
    }
}

Routine GameRequestsManager::GRRefreshRoutine(float interval)
{
    while (true) {
        // Without a client the routine looks again on the next frame, so polling resumes soon
        // after a login instead of waiting out a whole interval.
        if (FetchGameRequests())
            co_await WaitSeconds(interval);
        else
            co_await NextFrame();
    }
}

void GameRequestsManager::OnRequestsRefreshed()
{
    // The client can be dropped between asking for the refresh and its answer.
    if (!m_client)
        return;

    const std::vector<GameRequest> listed = m_client->GameRequests().WaitingRequests();
    for (const GameRequest& request : listed) {
        // A request is listed again when its deletion failed, or had not arrived yet.
        if (std::ranges::count(m_lastListed, request) > 0)
            continue;
        // The constructor throws on a malformed profile. Catching it per request lets the rest of
        // the listing through.
        try {
            m_activeRequests.emplace_back(request);
        } catch (const CodecError& failure) {
            Log::Warning(Format("Skipping a malformed game request of {0}: {1}", request.SenderUserId, failure.what()));
        }
    }
    // Replaced only after the loop, which compares against the previous listing. If A was listed
    // last time and A and B are listed now, only B is added, yet deletion is asked for both.
    // Malformed requests are remembered too, so they are neither parsed nor logged again while
    // they stay listed.
    m_lastListed = listed;
    if (!listed.empty())
        m_client->GameRequests().Delete(
            listed, [] {}, ReportError);

    // With no handlers the requests stay in m_activeRequests and are offered again on a later
    // refresh.
    if (m_activeRequests.empty() || !OnActiveRequests.HasHandlers())
        return;
    // Handlers get a copy because they may call Consume, which erases from m_activeRequests while
    // the event is still being raised.
    const GameRequestResult published = m_activeRequests;
    OnActiveRequests.Raise(published);
    // When this is off, requests that nobody has consumed are published again on the next refresh.
    if (m_config.RemoveUncompletedRequests)
        m_activeRequests.clear();
}

} // namespace Skarn
