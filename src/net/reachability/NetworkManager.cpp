/*
 * Merges the checkers' states, or the platform's own reading when there are no checkers, into one
 * published reachability. A remote config update replaces the checkers; Update then drives them,
 * and their events lead to SetReachable or SetNonReachable. Loss is published at once, while a
 * return may first have to outlast a delay. The published value also feeds the count of seconds a
 * battle has spent offline.
 */
#include "net/reachability/NetworkManager.h"

#include "core/GameManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/RemoteConfigManager.h"
#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/helpers/StringHelpers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "net/ServerManager.h"
#include "net/reachability/Checkers.h"
#include "platform/Platform.h"

namespace Skarn {
namespace {

using enum NetworkReachability;

constexpr char CONFIG_KEY[] = "pingers";
constexpr float PLATFORM_READING_PERIOD = 1;
constexpr float SERVER_TIMEOUT = 30;

} // namespace

void NetworkManager::CreateSingleton()
{
    if (!Instance())
        SingletonHelpers::CreateSingletonObject<NetworkManager>();
}

NetworkReachability NetworkManager::InternetReachability()
{
    return Instance() ? Instance()->m_reachability : NotReachable;
}

void NetworkManager::CheckConnection()
{
    if (StateChanged())
        ReachabilityChanged();
}

bool NetworkManager::StateChanged() const
{
    return Platform::Current().Network().InternetReachability() != m_platformReading;
}

void NetworkManager::Awake()
{
    if (!RegisterInstance()) {
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
        return;
    }
    // onConfigReady carries no flag of its own, so it is passed on as a change; otherwise the
    // handler would return without reading the value.
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) {
        config->onConfigReady.Add(this, [this] { RemoteConfigManager_onUpdate(true); });
        config->onUpdate.Add(this, &NetworkManager::RemoteConfigManager_onUpdate);
    }
}

void NetworkManager::Start()
{
    ReachabilityChanged();
}

void NetworkManager::Update()
{
    const float delta = Time::DeltaTime();
    // The checkers raise their state events inside this loop, so nothing reached from those
    // handlers may add to or empty m_pingers.
    for (const auto& checker : m_pingers)
        checker->Update(delta);
    WatchPlatform(delta);
    CountOnlineDelay(delta);
    CountServerTimeout(delta);
}

void NetworkManager::RemoteConfigManager_onUpdate(bool changed)
{
    const std::string json = RemoteConfigManager::GetString(CONFIG_KEY).value_or("");
    if (!changed || !StringHelpers::IsValid(json))
        return;
    try {
        Populate(ParseJsonObject(json), m_settings);
    } catch (const CodecError& failure) {
        // Returning here leaves the checkers that are already running in place.
        Log::Error(Format("{0} update error: {1}", Object().Name(), failure.what()));
        return;
    }
    m_fullLog = m_settings.FullLog;
    // The old checkers must go first, because SpawnPingers appends to m_pingers.
    StopPingers();
    SpawnPingers();
}

void NetworkManager::ReachabilityChanged()
{
    // Storing the reading is what makes StateChanged false until the platform's value moves again.
    m_platformReading = Platform::Current().Network().InternetReachability();
    if (m_platformReading != NotReachable)
        SetReachable();
    else
        SetNonReachable();
}

void NetworkManager::SpawnPingers()
{
    // Where the platform cannot ping, HTTP stands in if there are hosts to ask, even with UseHTTP
    // off. With no hosts and UseHTTP off, no checker is made and WatchPlatform takes over.
    const bool isPingRefused = m_settings.UsePing && !Platform::Current().Network().CanPing();
    if (m_settings.UsePing && !isPingRefused)
        m_pingers.push_back(std::make_unique<PINGChecker>());
    if (m_settings.UseHTTP || (isPingRefused && !m_settings.HostServers.empty()))
        m_pingers.push_back(std::make_unique<HTTPChecker>());

    for (const auto& checker : m_pingers) {
        checker->Init(m_settings);
        checker->Run();
        checker->onStateChanged.Add(this, &NetworkManager::OnCheckerStateChanged);
    }
    // The checkers that are gone may have left the last word with "unreachable".
    if (m_pingers.empty() && m_hasPublished)
        ReachabilityChanged();
}

void NetworkManager::StopPingers()
{
    // The member is emptied before the first Stop, and the checkers are destroyed once the loop is
    // over.
    for (const auto& checker : std::exchange(m_pingers, {}))
        checker->Stop();
}

void NetworkManager::OnCheckerStateChanged(ENetworkReachability state)
{
    if (m_fullLog)
        Log::Info(Format("{0}: a checker reports reachable: {1}", LogName(), state == ENetworkReachability::Reachable));

    const auto answers = [](const auto& checker) { return checker->Reachability() == ENetworkReachability::Reachable; };
    // One checker that answers is enough. A checker still at Unknown does not count as an answer.
    if (std::ranges::any_of(m_pingers, answers))
        SetReachable();
    else
        SetNonReachable();
}

void NetworkManager::SetReachable()
{
    // m_toPublish starts out as reachable, so without m_hasPublished the first result would never
    // be published. Once something has been published, the test also keeps a repeated success from
    // restarting a delay that is already counting.
    if (m_toPublish != NotReachable && m_hasPublished)
        return;
    m_toPublish = ReachableViaLocalAreaNetwork;
    if (m_settings.OnlineDelay > 0)
        m_onlineDelayLeft = m_settings.OnlineDelay;
    else
        Publish();
}

void NetworkManager::SetNonReachable()
{
    if (m_toPublish == NotReachable && m_hasPublished)
        return;
    Log::Error(Format("{0}: All pings failed: {1}", LogName(), "Internet is unreachable!"));
    // A pending return is dropped here; otherwise CountOnlineDelay would later publish again for a
    // connection that has already been lost.
    m_onlineDelayLeft.reset();
    m_toPublish = NotReachable;
    Publish();
    AnalyticsManager::SendEvent(NO_INTERNET_EVENT);
}

void NetworkManager::Publish()
{
    m_hasPublished = true;
    // Stored before the events, so a handler that calls InternetReachability gets the new value.
    m_reachability = m_toPublish;
    OnReachabilityChanged.Raise(m_reachability);
    OnPublished.Raise();
}

void NetworkManager::WatchPlatform(float delta)
{
    // Time adds up even while checkers exist, so the platform may be read on the first Update
    // after they are gone.
    m_sincePlatformReading += delta;
    if (!m_pingers.empty() || m_sincePlatformReading < PLATFORM_READING_PERIOD)
        return;
    m_sincePlatformReading = 0;
    CheckConnection();
}

void NetworkManager::CountOnlineDelay(float delta)
{
    if (!m_onlineDelayLeft)
        return;
    // Publishing waits for the Update after the delay has run out: a delay of 1 with steps of 0.5
    // is used up in two calls, and the third publishes.
    if (*m_onlineDelayLeft > 0) {
        *m_onlineDelayLeft -= delta;
        return;
    }
    m_onlineDelayLeft.reset();
    Publish();
}

void NetworkManager::CountServerTimeout(float delta)
{
    const GameManager* game = GameManager::Instance();
    const ServerManager* server = ServerManager::Instance();
    if (!game || !server || !server->CurrentBattle() || m_reachability != NotReachable) {
        m_secondsOfflineInBattle = 0;
        return;
    }

    const EGameMode mode = game->CurrentGameMode();
    // Other modes add nothing but keep the seconds counted so far. Only the conditions above, or
    // raising the event, set the count back to 0.
    if (mode == EGameMode::Training || mode == EGameMode::Single || mode == EGameMode::Duel)
        m_secondsOfflineInBattle += delta;
    if (m_secondsOfflineInBattle >= SERVER_TIMEOUT) {
        m_secondsOfflineInBattle = 0;
        OnServerTimeout.Raise();
    }
}

std::string NetworkManager::LogName() const
{
    return Format("<color=green>{0}</color>", Object().Name());
}

} // namespace Skarn
