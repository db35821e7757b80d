/*
 * Keeps one connection to a room of type SERVICE and sends account requests over it. OpenSession
 * lists the rooms, joins one or creates the first, and then answers the callers that queued up
 * meanwhile. Messages that m_transport hands over go through OnMessageReceived to Dispatch, which
 * serves the cards manager and the listeners, or the pending level-up. A disconnect, an unreadable
 * or unsupported message, an unanswered level-up and long idleness lead to TerminateInstance,
 * which destroys the manager; the static entry points therefore look the instance up on each call.
 */
#include "net/service/ServiceManager.h"

#include "core/GameManager.h"
#include "core/helpers/ActionHelpers.h"
#include "core/helpers/DateTimeHelpers.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/log/ClientLogger.h"
#include "core/save/GameData.h"
#include "engine/Contained.h"
#include "engine/MainThread.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "net/ServerManager.h"
#include "net/battle/DailyRewardDataManager.h"
#include "net/battle/DungeonDataManager.h"
#include "net/protocol/MessageHelpers.h"
#include "net/protocol/ResponseCodes.h"
#include "net/protocol/RoomTypes.h"

namespace Skarn {
namespace {

using ActionHelpers::SafeInvoke;

// Seconds without an outgoing message, summed over frames by LateUpdate.
constexpr float IDLE_LIMIT = 300;
// Seconds that a level-up may stay unanswered before the whole session is given up.
constexpr float LEVEL_UP_TIMEOUT = 15;
constexpr int MAX_LISTED_ROOMS = 10;

const BackendError NOT_LOGGED_IN = {EBackendErrorCode::LoggedOut, "User not logged-in"};

// Call it only after ServerManager::IsReady, as OpenSession and OnRoomsListed do: the instance is
// used unchecked.
IMultiplayer& Rooms()
{
    return ServerManager::Instance()->Client()->Multiplayer();
}

// The kinds for which a lost answer matters: if the session ends before one is answered, the
// account is fetched again. Changes of name and profile data are not among them.
bool ChangesPossessions(EMessageType type)
{
    using enum EMessageType;
    return type == LevelUpFighter || type == BindGear || type == UnbindGear || type == ReforgeGear
        || type == ActivateCard;
}

void PostRefresh(const Json& payload)
{
    if (GameData* gameData = GameData::Instance())
        gameData->SetLastRefreshDateTime(DateTimeHelpers::UtcNow().toLocalTime());
    // The payload is parsed here, in the capture, so one that cannot be read throws into
    // OnMessageReceived and ends the session. Only the raising of the event is put off.
    MainThread::Post([data = FromJson<FullServiceData>(payload)] { ServiceManager::onRefreshed.Raise(data); });
}

} // namespace

ServiceManager::ServiceManager()
    : m_transport(*this, nullptr, *this, ClientLogger::GetLogger())
{
}

ServiceManager& ServiceManager::GetOrCreate()
{
    return Instance() ? *Instance() : SingletonHelpers::CreateSingletonObject<ServiceManager>();
}

void ServiceManager::NewSession(Action successHandler, BackendErrorHandler errorHandler)
{
    GetOrCreate().OpenSession(std::move(successHandler), std::move(errorHandler));
}

void ServiceManager::TerminateSession(const std::string& reason)
{
    // A session that is still being opened does not count, so this leaves the queued openers
    // waiting for their result.
    if (!IsReady())
        return;
    Log::Info("Terminating service session. Reason " + reason);
    Log::Info("Connection closed by user.\n" + reason);
    Instance()->TerminateInstance();
}

void ServiceManager::RefreshPlayer()
{
    if (IsReady())
        Instance()->ForceRefreshPlayer();
}

void ServiceManager::UpgradeFighter(const std::string& fighterId, UpgradeCallback onSuccess, UpgradeCallback onError)
{
    // No session is opened for the request: without one, onError gets NotSentCode before this
    // returns.
    if (IsReady())
        Instance()->SendUpgradeFighter(fighterId, std::move(onSuccess), std::move(onError));
    else
        SafeInvoke(onError, PlayerUpgradeObject::NotSentCode);
}

void ServiceManager::Awake()
{
    if (!RegisterInstance()) {
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
        // Leaves before anything is hooked up, so a duplicate neither receives messages nor owns
        // modules.
        return;
    }
    m_transport.onMessageReceived.Add(this, &ServiceManager::OnMessageReceived);

    // Bound to this manager and not to the static NewSession, so the modules open their session on
    // the manager that owns them.
    const SessionOpener opener = std::bind_front(&ServiceManager::OpenSession, this);
    RegisterModule(std::make_unique<DungeonDataManager>(*this, *this, opener));
    RegisterModule(std::make_unique<DailyRewardDataManager>(*this, *this, opener));
}

void ServiceManager::LateUpdate()
{
    if (!m_session)
        return;
    // Received messages do not reset this sum; joining and each attempt to send do. At exactly 300
    // the session is still kept.
    m_idleTime += Time::DeltaTime();
    if (m_idleTime > IDLE_LIMIT)
        TerminateSession("Player inactivity");
}

void ServiceManager::OpenSession(Action successHandler, BackendErrorHandler errorHandler)
{
    if (m_session) {
        SafeInvoke(successHandler);
        return;
    }
    if (!ServerManager::IsReady()) {
        SafeInvoke(errorHandler, NOT_LOGGED_IN);
        return;
    }

    // The queue doubles as the mark that an attempt is under way. If three callers come before the
    // room is joined, the first starts the listing, the other two only wait, and OnJoined or
    // OnOpenFailed answers all three.
    m_openers.push_back({std::move(successHandler), std::move(errorHandler)});
    if (m_openers.size() > 1)
        return;
    Rooms().ListRooms(RoomTypes::SERVICE, {}, MAX_LISTED_ROOMS, 0,
        Guard([this](const std::vector<RoomInfo>& rooms) { OnRoomsListed(rooms); }),
        Guard([this](const BackendError& error) { OnOpenFailed(error); }));
}

void ServiceManager::OnRoomsListed(const std::vector<RoomInfo>& rooms)
{
    // The player may have logged out while the list was on its way, and Rooms needs a client that
    // is ready.
    if (!ServerManager::IsReady()) {
        OnOpenFailed(NOT_LOGGED_IN);
        return;
    }

    const auto onJoined = Guard([this](std::shared_ptr<IRoomConnection> session) { OnJoined(std::move(session)); });
    const auto onFailed = Guard([this](const BackendError& error) { OnOpenFailed(error); });
    if (rooms.empty()) {
        Rooms().CreateJoinRoom({}, RoomTypes::SERVICE, true, {}, {}, onJoined, onFailed);
        return;
    }

    Log::Info(Format("Rooms available {0}", rooms.size()));
    const RoomInfo& room = rooms[Random::Range(0, static_cast<int>(rooms.size()))];
    Log::Info(Format("{0}. Join room {1}({2})", Object().Name(), room.RoomType, room.Id));
    Rooms().JoinRoom(room.Id, {}, onJoined, onFailed);
}

void ServiceManager::OnJoined(std::shared_ptr<IRoomConnection> session)
{
    if (!ServerManager::IsReady()) {
        OnOpenFailed(NOT_LOGGED_IN);
        return;
    }

    // Set before the openers run, so that IsReady is true in their handlers and what they send
    // finds a session.
    m_session = std::move(session);
    m_session->OnMessage.Add(
        this, [this](const BackendMessage& message) { m_transport.OnMessageReceived({}, message); });
    m_session->OnDisconnect.Add(this, [this](const std::string& message) {
        Log::Info("Connection closed by server.\n" + message);
        TerminateInstance();
    });
    ResetIdleTimer();
    RunContained([this] { CardsManager().ValidateUnconfirmedCards(); });

    // The queue is emptied before the first handler runs, so a handler that calls OpenSession
    // again cannot change the list being walked.
    for (const Opener& opener : std::exchange(m_openers, {})) {
        // An earlier handler may have ended the session again.
        if (m_session)
            RunContained([&] { SafeInvoke(opener.OnReady); });
        else
            SafeInvoke(opener.OnError, BackendError{EBackendErrorCode::GeneralError, "The session has ended"});
    }
}

void ServiceManager::OnOpenFailed(const BackendError& error)
{
    // With the queue already empty, a handler that tries again counts as the first opener and
    // starts a new listing.
    for (const Opener& opener : std::exchange(m_openers, {}))
        RunContained([&] { SafeInvoke(opener.OnError, error); });
    // Raised once for each failed attempt, however many callers waited. The early refusal in
    // OpenSession does not come through here.
    onServerError.Raise(error);
}

void ServiceManager::CloseCurrentSession()
{
    // The member is cleared and the handlers are removed before Disconnect, so closing the
    // connection from this side cannot lead back into TerminateInstance. A second call finds no
    // session and does nothing.
    if (const auto session = std::exchange(m_session, nullptr)) {
        session->OnMessage.RemoveAll(this);
        session->OnDisconnect.RemoveAll(this);
        session->Disconnect();
    }
}

// Both ways out of a session meet here: TerminateSession and a disconnect by the server.
void ServiceManager::TerminateInstance()
{
    // The callbacks come last, so that one which opens a session gets a new manager.
    const LevelUpRequest levelUp = TakeLevelUpRequest();
    Object().Destroy();
    RunContained([&] { SafeInvoke(levelUp.OnError, UpgradeResponceCodes::URC_BACKEND_FAILED); });
    onTerminated.Raise();

    // The server may have served a request whose answer was lost.
    if (!m_unansweredChanges.empty())
        ServerManager::Instance()->RefreshUserData();
}

void ServiceManager::ForceRefreshPlayer()
{
    if (!m_session)
        throw std::logic_error("There is no service session to refresh the player on");
    // A reply that holds "refresh" reaches the listeners of onRefreshed through Dispatch and
    // PostRefresh.
    SendReliably(EMessageType::Service, {{"refresh", true}});
}

void ServiceManager::SendUpgradeFighter(
    const std::string& fighterId, UpgradeCallback onSuccess, UpgradeCallback onError)
{
    // Stops the timer of an earlier request, which could otherwise end the session while the new
    // one is still within its 15 seconds.
    TakeLevelUpRequest();
    // The session ends with the request, which a server that comes back to life would otherwise still be given. Ending
    // fails the request, and has the account fetched again.
    const auto giveUp = [] { TerminateSession("The server does not answer"); };
    // Stored before the message is sent, so that the reply finds its handlers. If none comes,
    // giveUp leads to TerminateInstance, and onError gets URC_BACKEND_FAILED.
    m_levelUp = {std::move(onSuccess), std::move(onError), ScheduleCallback(LEVEL_UP_TIMEOUT, giveUp)};
    SendReliably(EMessageType::LevelUpFighter, {{JSONFields::FIGHTER_ID, fighterId}});
}

void ServiceManager::SetPlayerName(const std::string& name)
{
    SendReliably(EMessageType::SetName, {{JSONFields::DISPLAY_NAME, name}});
}

void ServiceManager::SetProfileData(const std::string& name, int icon)
{
    SendReliably(EMessageType::SetProfileData, {{JSONFields::DISPLAY_NAME, name}, {JSONFields::ICON, icon}});
}

CardsManager& ServiceManager::CardsManager()
{
    // Made on first use and kept until the manager goes. When Dispatch is what asks for it, the
    // exception below ends the session.
    if (!m_cardsManager) {
        LocalServer* cache = ServerManager::Instance() ? ServerManager::Instance()->LocalCache() : nullptr;
        if (!cache)
            throw std::logic_error(NOT_LOGGED_IN.Message);
        m_cardsManager = std::make_unique<Skarn::CardsManager>(
            std::make_unique<CardsServerClient>(GameManager::HttpClientInstance()), *cache, *this);
    }
    return *m_cardsManager;
}

bool ServiceManager::TransmitMessage(const BackendMessage& message, const std::string&)
{
    // Comes before the attempt, so a message that fails to go out also counts as activity.
    ResetIdleTimer();
    try {
        // Thrown into the handler below, so that a missing session and a failed Send end alike:
        // logged, and false.
        if (!m_session)
            throw std::runtime_error("There is no service session");
        m_session->Send(message);
        // Noted only once Send has returned, so a request that never went out does not cause the
        // account to be fetched again.
        if (const EMessageType type = MessageHelpers::GetCode(message); ChangesPossessions(type))
            m_unansweredChanges.insert(type);
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error(Format("{0}. Caused exception: {1}", Object().Name(), failure.what()));
        return false;
    }
}

bool ServiceManager::TransmitMessage(
    EMessageType type, const Json& message, EServerFlags appliedFlags, const std::string& recipient)
{
    Log::Info(Format("TransmitMessage: {0} | {1} | {2}", type, WriteJson(message), appliedFlags));
    return TransmitMessage(MessageHelpers::CreateMessage(type, message, appliedFlags), recipient);
}

void ServiceManager::SendReliably(EMessageType type, const Json& payload)
{
    // Goes through m_transport and not straight to this class's own TransmitMessage, which would
    // send the message once and forget it.
    m_transport.TransmitMessage(type, payload, EServerFlags::Reliable, {});
}

void ServiceManager::OnMessageReceived(const MessageInfo& record)
{
    const BackendMessage& message = *record.Message();
    try {
        // Whatever parsing, the cards manager or a listener of onNewMessage throws as a
        // std::exception is caught below and ends the session.
        Dispatch(MessageHelpers::ParseMessage(message));
    } catch (const std::exception& failure) {
        TerminateSession(Format("Corrupted message data {0}. {1}", message.Type(), failure.what()));
    }
}

void ServiceManager::Dispatch(const IncomingMessageData& message)
{
    // Any reply of that kind settles the request, a refusal included.
    m_unansweredChanges.erase(message.Code);
    // Checked ahead of the switch because a reply of any kind may carry a refresh besides its own
    // content.
    if (message.Data.contains("refresh"))
        PostRefresh(message.Data);

    switch (message.Code) {
    case EMessageType::Service:
    case EMessageType::ActivateCard:
    case EMessageType::BindGear:
    case EMessageType::UnbindGear:
    case EMessageType::ReforgeGear:
    case EMessageType::SetName:
    case EMessageType::SetProfileData:
        CardsManager().OnMessage(message);
        onNewMessage.Raise(message);
        break;
    case EMessageType::LevelUpFighter:
        OnLevelUpReply(message.Data);
        break;
    default:
        TerminateSession("Unsupported message type");
    }
}

void ServiceManager::OnLevelUpReply(const Json& reply)
{
    const int code = JsonAs<int>(reply.at(JSONFields::RESPONSE_CODE));
    if (code != UpgradeResponceCodes::URS_SUCCES) {
        // A refusal leaves the profile as it was and passes the server's code on.
        SafeInvoke(TakeLevelUpRequest().OnError, code);
        return;
    }

    // These three are read before the profile is touched, so a reply in which one of them is
    // unreadable changes nothing.
    const int level = JsonAs<int>(reply.at(JSONFields::FIGHTER_LVL));
    const int coins = JsonAs<int>(reply.at(JSONFields::COINS));
    const FragmentsData fragments = FragmentsData::FromEmbedded(reply.at(JSONFields::FRAGMENTS));

    UserProfileObject& profile = *ServerManager::Instance()->UserProfile();
    profile.Consumables().PlayerCoins().SetCoins(coins);
    profile.Consumables().PlayerFragments().SetFragments(fragments.Fragments);
    profile.Upgrades().SetFighterLvl(DictionaryHelpers::GetStringValue(reply, JSONFields::FIGHTER_ID), level);
    profile.SaveCache();
    // Comes after the profile is updated and saved, so the handler already sees the new level. The
    // request is taken out before its handler runs, so the handler may start the next level-up at
    // once.
    SafeInvoke(TakeLevelUpRequest().OnSuccess, level);
}

ServiceManager::LevelUpRequest ServiceManager::TakeLevelUpRequest()
{
    // There is no timer when no request is pending. Taking the request also empties the member, so
    // a second call gives empty handlers and no request is reported twice.
    if (m_levelUp.Timeout)
        m_levelUp.Timeout->Stop();
    return std::exchange(m_levelUp, {});
}

} // namespace Skarn
