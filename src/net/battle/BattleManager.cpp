/*
 * Keeps one client session in a battle room alive from the join to the termination, and holds the
 * participants and the clock that the room reports. Start joins the room, and a routine then
 * checks about once a second whether the connection must be restored. Messages travel from the
 * room connection through m_transport to BattleConnection_OnMessage, and the states they carry
 * come back here through UpdateState. A failed join is either tried again or ends in
 * TerminateAsLost; Terminate closes the connection, raises its event and destroys the object.
 * m_isJoining and m_rejoin keep the ways of joining from overlapping.
 */
#include "net/battle/BattleManager.h"

#include "core/helpers/BinaryDate.h"
#include "core/helpers/DateTimeHelpers.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/log/ClientLogger.h"
#include "data/battle/BattleSettings.h"
#include "engine/Contained.h"
#include "engine/Time.h"
#include "net/ServerManager.h"
#include "net/protocol/JSONFields.h"

namespace Skarn {
namespace {

using enum EBackendErrorCode;

// Counts the repeats and not the first request: one join and ten repeats may fail with
// NetworkIssue before the battle is given up.
constexpr int MatchJoinTries = 10;
constexpr float RejoinDelay = 1;
constexpr float ConnectionCheckPeriod = 1;
constexpr float NotificationPeriod = 3;

// NetworkIssue is absent because OnBackendError leaves it to Rejoin. A code that is neither here
// nor NetworkIssue is only logged and reported there.
constexpr std::array FatalErrors{GeneralError, InternalError, AccessDenied, InvalidMessageFormat, MissingValue,
    GameRequired, ExternalError, ArgumentOutOfRange, GameDisabled, UnknownGame, UnknownConnection, InvalidAuth,
    NoServersAvailable, RoomDataTooLarge, UnknownRoomType, UnknownRoom, MissingRoomId, RoomIsFull, UnknownUser,
    CircularReference, IndexOutOfBounds, LoggedOut};
/// After these there is no point in restoring the connection.
constexpr std::array RoomGoneErrors{InternalError, ExternalError, NoServersAvailable, UnknownRoomType, UnknownRoom};

bool IsAmong(const BackendError& error, std::span<const EBackendErrorCode> codes)
{
    return std::ranges::find(codes, error.Code) != codes.end();
}

} // namespace

BattleManager::BattleManager(BattleData battleInfo)
    : m_battleInfo(std::move(battleInfo))
    , m_transport(*this, nullptr, *this, ClientLogger::GetLogger())
    , m_serverTime(DateTimeHelpers::UtcNow())
{
    TransportVars periods;
    periods.SetDataNotificationPeriod(NotificationPeriod);
    periods.SetDeliveryNotificationPeriod(NotificationPeriod);
    m_transport.Configure(periods);
}

BattleManager* BattleManager::CreateBattle(const BattleData& battleData)
{
    EndBattle(true);
    return &SingletonHelpers::CreateSingletonObject<BattleManager>(nullptr, battleData);
}

void BattleManager::EndBattle(bool force)
{
    BattleManager* running = Instance();
    if (!running)
        return;
    if (force)
        running->Terminate({});
    else if (running->IsConnected())
        running->SendMessage(EMessageType::Terminate, {}, EServerFlags::None);
}

QDateTime BattleManager::ServerTimeUTC()
{
    const BattleManager* running = Instance();
    // The last known server time is carried on by the frame time since then: after 2.5 seconds,
    // 2500 ms are added.
    return running ? running->m_serverTime.addMSecs(std::llround(running->m_secondsSinceServerTime * 1000))
                   : DateTimeHelpers::UtcNow();
}

void BattleManager::Awake()
{
    // A duplicate returns before it subscribes, so it hears neither server errors nor room
    // messages.
    if (!RegisterInstance()) {
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
        return;
    }
    ServerManager::onServerError.Add(this, &BattleManager::OnBackendError);
    m_transport.onMessageReceived.Add(
        this, [this](const MessageInfo& record) { BattleConnection_OnMessage(*record.Message()); });
}

void BattleManager::Start()
{
    onBattleReady.Raise(*this);
    // A listener of onBattleReady may have terminated this battle already, and then no room must
    // be joined.
    if (m_isTerminated)
        return;
    JoinBattle();
    // Also covers a first join that was refused because the server was not ready: the routine
    // finds no connection and asks again.
    StartRoutine(CheckConnection());
}

void BattleManager::Update()
{
    m_secondsSinceServerTime += Time::DeltaTime();
    m_secondsSinceHeard += Time::DeltaTime();
}

void BattleManager::OnDestroy()
{
    Log::Info("Destroying BattleManager instance");
    CloseConnection(true);
}

void BattleManager::Terminate(const std::string& reason)
{
    // Those who hear of the termination tear their mode down, and that ends the battle once more.
    if (std::exchange(m_isTerminated, true))
        return;
    Log::Info("Terminating battle");
    CloseConnection(true);
    // The room may have booked a result that this phone never heard, as when it left or lost touch in mid-battle.
    if (m_hasJoined && !m_hasResult)
        if (ServerManager* server = ServerManager::Instance())
            server->RefreshUserDataAndRank();
    // Raised before the destruction, so listeners can still ask this object for IsLost and
    // IsRoomGone.
    RunContained([&] { onBattleTerminated.Raise(reason); });
    Object().Destroy();
}

void BattleManager::TerminateAsLost(const BackendError* cause)
{
    // Both flags are set before Terminate, which raises the event within the call. UnknownRoom on
    // the very first join marks the room as gone; the same code after a successful join leaves the
    // session merely lost.
    m_isLost = true;
    m_isRoomGone = !m_hasJoined && cause && cause->Code == UnknownRoom;
    Terminate({});
}

void BattleManager::GiveUp(const std::string& why)
{
    Log::Error("Leaving the battle: " + why);
    TerminateAsLost();
}

void BattleManager::OnBackendError(const BackendError& error)
{
    Log::Error(error.Message);
    // Rejoin runs only for a NetworkIssue, and when it has scheduled another try the battle goes
    // on.
    if (IsAmong(error, FatalErrors) || (error.Code == NetworkIssue && !Rejoin(error)))
        TerminateAsLost(&error);
    ServerManager::SendBackendErrorEvent("battle", error);
}

void BattleManager::JoinBattle()
{
    // With ten repeats used up, Rejoin refuses and OnBackendError takes over. For a NetworkIssue
    // that asks Rejoin once more, is refused again as the count is still 10, and ends the battle
    // as lost.
    JoinBattle([this](const BackendError& error) {
        if (!Rejoin(error))
            OnBackendError(error);
    });
}

void BattleManager::JoinBattle(BackendErrorHandler onError)
{
    // A refused call drops onError without calling it, so the caller learns nothing; the next
    // connection check may try again.
    if (!ServerManager::IsReady() || m_isJoining) {
        Log::Warning("Unable to join battle.");
        return;
    }

    // Both callbacks clear this before they do anything else. Left set, it would block every later
    // join.
    m_isJoining = true;
    const auto onJoined = [this](std::shared_ptr<IRoomConnection> connection) {
        m_isJoining = false;
        OnMatchJoined(std::move(connection));
    };
    const auto onFailed = [this, onError = std::move(onError)](const BackendError& error) {
        m_isJoining = false;
        onError(error);
    };
    ServerManager::Instance()->Client()->Multiplayer().JoinRoom(
        m_battleInfo.MatchId, JoinData(), Guard(onJoined), Guard(onFailed));
}

TextMap BattleManager::JoinData() const
{
    using namespace JSONFields;
    const BattleSettings& permits = *BattleSettings::Instance();
    TextMap joinData{
        {ALLOW_PARALLEL, Format("{0}", permits.AllowParallelActions())},
        {ALLOW_COMPACT, Format("{0}", permits.AllowCompactRound())},
        {ALLOW_COMPRESSION, Format("{0}", permits.AllowCompression())},
        {ALLOW_PINGS, Format("{0}", permits.AllowServerPings())},
        {CLIENT_VERSION, std::to_string(BattleSettings::GetClientVersion())},
    };

    const std::optional<TextMap>& match = m_battleInfo.Data;
    // The two indices go together or not at all: a match that has only one of them sends neither.
    if (match && match->contains(DUNGEON_INDEX) && match->contains(STAGE_INDEX)) {
        joinData[DUNGEON_INDEX] = match->at(DUNGEON_INDEX);
        joinData[STAGE_INDEX] = match->at(STAGE_INDEX);
    }
    return joinData;
}

void BattleManager::OnMatchJoined(std::shared_ptr<IRoomConnection> connection)
{
    // An empty connection changes nothing here and does not reset the attempts; CheckConnection
    // will find the session unconnected and restore it.
    if (!connection)
        return;
    // A later outage gets the full number of repeats again.
    m_matchJoinAttempts = 0;
    m_hasJoined = true;
    // The old connection loses its handlers before the incoming ids are reset, so a late message
    // of its own cannot be counted among those of the new one.
    CloseConnection(false);
    // The server counts the ids of each connection from 1.
    m_transport.ResetIncoming();

    m_connection = std::move(connection);
    m_connection->OnMessage.Add(
        this, [this](const BackendMessage& message) { m_transport.OnMessageReceived({}, message); });
    // Only a closure from outside arrives here, since CloseConnection removes this handler before
    // it disconnects.
    m_connection->OnDisconnect.Add(this, [this](const std::string& reason) {
        Log::Info(Format("Battle connection closed: {0}.", reason));
        TerminateAsLost();
    });
    // The device's clock stands in until a state brings the room's own time.
    SetServerTime(DateTimeHelpers::UtcNow());
    m_secondsSinceHeard = 0;
    Log::Info(Format("Joined to battle: {0}. Connected: {1}", m_connection->RoomId(), m_connection->Connected()));
}

bool BattleManager::Rejoin(const BackendError& lastError)
{
    Log::Info(Format("Rejoining battle: {0}", m_battleInfo.MatchId));
    if (m_matchJoinAttempts >= MatchJoinTries || lastError.Code != NetworkIssue)
        return false;
    ++m_matchJoinAttempts;
    // Stopping the pending try first leaves at most one delayed join waiting, however many errors
    // arrive together.
    m_rejoin.Stop();
    m_rejoin = Delay(RejoinDelay, [this] { JoinBattle(); });
    return true;
}

Routine BattleManager::CheckConnection()
{
    while (true) {
        // A check that got ahead of a rejoin would break the chain that counts the attempts and gives up.
        if (!IsConnected() && m_battleInfo.IsValid() && !m_isJoining && !m_rejoin.IsRunning())
            RestoreConnection();
        co_await WaitSeconds(ConnectionCheckPeriod);
    }
}

void BattleManager::RestoreConnection()
{
    Log::Info("Restoring connection to server");
    CloseConnection(false);
    // Unlike the first join, this one does not count attempts: an error outside RoomGoneErrors is
    // logged, and the next connection check tries again.
    JoinBattle([this](const BackendError& error) {
        if (IsAmong(error, RoomGoneErrors))
            TerminateAsLost(&error);
        Log::Error(error.Message);
    });
}

void BattleManager::CloseConnection(bool disconnect)
{
    // The member is emptied first, so a nested call finds nothing left to close, while the local
    // pointer keeps the connection alive until the handlers are off.
    const auto connection = std::exchange(m_connection, nullptr);
    if (!connection)
        return;
    Log::Info(Format("Closing {0} connection", m_battleInfo.MatchId));
    connection->OnMessage.RemoveAll(this);
    connection->OnDisconnect.RemoveAll(this);
    if (disconnect)
        connection->Disconnect();
}

void BattleManager::SetServerTime(const QDateTime& time)
{
    // The two values belong together: a new time with the old elapsed seconds would put
    // ServerTimeUTC ahead.
    m_serverTime = time;
    m_secondsSinceServerTime = 0;
}

BattleUserObject* BattleManager::GetProfile(const std::string& id) const
{
    const auto found = std::ranges::find(m_participants, id, &BattleUserObject::Id);
    // An invalid id gives null even if a participant was stored under it.
    return StringHelpers::IsValid(id) && found != m_participants.end() ? found->get() : nullptr;
}

BattleUserObject* BattleManager::GetMyProfile() const
{
    const auto found = std::ranges::find(m_participants, true, &BattleUserObject::IsMe);
    return found != m_participants.end() ? found->get() : nullptr;
}

BattleUserObject* BattleManager::GetOpponetProfile() const
{
    const auto found = std::ranges::find(m_participants, false, &BattleUserObject::IsMe);
    return found != m_participants.end() ? found->get() : nullptr;
}

bool BattleManager::HasPlayer(const std::string& id) const
{
    return std::ranges::count(m_participants, id, &BattleUserObject::Id) > 0;
}

std::shared_ptr<BattleUserObject> BattleManager::GetPlayer(const std::string& id, EPlayerTeam team)
{
    if (!HasPlayer(id))
        m_participants.push_back(std::make_shared<BattleUserObject>(id, team));
    // Searched anew because the insertion may have moved the list. For a known id the team
    // argument is ignored and the participant keeps its own.
    return *std::ranges::find(m_participants, id, &BattleUserObject::Id);
}

bool BattleManager::RemovePlayer(const std::string& id, EPlayerTeam team)
{
    // Id and team must both match, so naming the wrong side removes nobody.
    return std::erase_if(m_participants, [&](const auto& known) { return known->Id() == id && known->Team == team; })
        > 0;
}

void BattleManager::UpdateState(const Json& state)
{
    using namespace DictionaryHelpers;
    if (state.is_null()) {
        Log::Warning("No state data received from server");
        return;
    }

    // Every entry must name its side, which the answers to the room name in turn.
    const std::vector<Json> entries = GetValue<std::vector<Json>>(state, "players");
    // All teams are read before anything is stored, so a bad second entry throws while the clock
    // and the first participant are still untouched.
    std::vector<EPlayerTeam> teams;
    for (const Json& entry : entries) {
        const EPlayerTeam team = GetEnumValue(entry, JSONFields::TEAM_ID, EPlayerTeam::Unknown);
        if (team != EPlayerTeam::TeamA && team != EPlayerTeam::TeamB)
            throw CodecError(
                Format("The state's entry for \"{0}\" names no team", GetStringValue(entry, JSONFields::USER_ID)));
        teams.push_back(team);
    }

    if (const auto time = GetValue<std::optional<std::int64_t>>(state, JSONFields::TIME))
        SetServerTime(BinaryDate::ToDateTime(*time));
    // Participants that the state does not list stay as they are.
    for (std::size_t index = 0; index < entries.size(); ++index)
        GetPlayer(GetStringValue(entries[index], JSONFields::USER_ID), teams[index])->Update(entries[index]);
}

} // namespace Skarn
