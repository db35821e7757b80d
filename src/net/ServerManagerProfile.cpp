/*
 * Loads the player's profile and keeps it, the rank and the owned items in step with the backend.
 * A refresh moves m_userDataRefresh from Idle through Fetching to AwaitingValidation and back,
 * driven by one timer for the next start and one for a missing answer. The due flag in the cache
 * is set before the first step and cleared only after the refresh message, so an interrupted run
 * is repeated. ProcessRefreshUserData then spreads the received account data over the profile and
 * the cache.
 */
#include "net/ServerManager.h"

#include "core/GameManager.h"
#include "core/helpers/DateTimeHelpers.h"
#include "core/helpers/Format.h"
#include "core/save/GameData.h"
#include "data/DBFields.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "net/service/ServiceManager.h"

namespace Skarn {
namespace {

/// Kept in the cache, so that a validation that was cut short is also made up for after a restart.
struct UserDataRefreshState {
    static constexpr char KEY[] = "user_data_refresh";

    // Set by RefreshUserData and cleared by OnServiceMessage; a failed attempt leaves it set.
    bool IsDue = false;

    void MapJson(JsonMapper& json) { json("due", IsDue); }
};

constexpr float USER_DATA_DELAY_SECONDS = 1;
// Also the interval at which a refresh that is due asks again while a battle is running.
constexpr float USER_DATA_RETRY_SECONDS = 10;
/// As long as a backend request may take; a refresh that takes longer is not awaited.
constexpr float USER_DATA_ANSWER_SECONDS = 15;

} // namespace

IPlayerConfig& ServerManager::PlayerSetting() const
{
    // Static, so that the returned reference stays valid when there is no local cache.
    static const PlayerSettings builtIn;
    return m_localhost ? m_localhost->PlayerSettings() : builtIn;
}

// Without a client or cache the callback gets an empty profile at once. When loading or saving
// fails, OnLoginFailed is called instead of the callback.
void ServerManager::GetUserInfoAsync(std::function<void(const UserProfileObject&)> callback)
{
    if (!m_client || !m_localhost) {
        Log::Warning("Fetching user info while not logged in!");
        callback(UserProfileObject());
        return;
    }

    const auto onInitialized = [this, callback](const DatabaseObject& dbo) {
        const UserProfileObject profile(dbo);
        RefreshUserData();
        m_localhost->SetCache(m_client->ConnectUserId(), profile);
        callback(profile);
    };
    // The cache holds the coins, which the player object lacks. The object holds the rank as the server booked it,
    // also for a battle whose result this phone never heard, and the refresh brings the rest.
    const std::shared_ptr cached = FindCachedProfile(m_client->ConnectUserId());
    // The cached profile is held by a shared_ptr because std::function needs captures that can be
    // copied.
    const auto onLoaded = [this, cached, onInitialized, callback](const DatabaseObject& dbo) {
        // An object without a user id has not been set up yet, so it is initialized even when a
        // cached profile exists.
        if (!cached || !dbo.Contains(DBFields::USER_ID)) {
            InitializePlayerObject(dbo, onInitialized);
            return;
        }
        cached->TakeRank(dbo);
        RefreshUserData();
        m_localhost->SetCache(m_client->ConnectUserId(), *cached);
        callback(*cached);
    };
    m_client->Database().LoadMyPlayerObject(
        Guard(onLoaded), Guard([this](const BackendError& error) { OnLoginFailed(error); }));
}

// The object is taken by value, as the first values are written into this copy before it is handed
// on.
void ServerManager::InitializePlayerObject(DatabaseObject dbo, std::function<void(const DatabaseObject&)> onDone)
{
    // An object with a user id was set up before and goes on without a save.
    if (dbo.Contains(DBFields::USER_ID)) {
        onDone(dbo);
        return;
    }

    const QDateTime now = DateTimeHelpers::UtcNow();
    // The default name carries the time in milliseconds: at 1700000000000 it is
    // "Player_1700000000000".
    const Json changes = {
        {DBFields::USER_ID, m_client->ConnectUserId()},
        {DBFields::DISPLAY_NAME, Format("Player_{0:F0}", now.toMSecsSinceEpoch())},
        {DBFields::CREATE_TIME, now.toString(Qt::ISODateWithMs).toStdString()},
    };
    // The same values go into the local copy, so onDone gets a complete object without loading it
    // again, while the save carries just the new fields.
    for (const auto& change : changes.items())
        dbo.Set(change.key(), change.value());
    m_client->Database().Save(IPlayerDatabase::PLAYER_OBJECTS, m_client->ConnectUserId(), DatabaseObject(changes),
        Guard([dbo, onDone = std::move(onDone)] { onDone(dbo); }),
        Guard([this](const BackendError& error) { OnLoginFailed(error); }));
}

std::unique_ptr<UserProfileObject> ServerManager::FindCachedProfile(const std::string& userId) const
{
    // An entry that cannot be read is logged and counts as missing, so the caller loads the
    // profile from the database instead.
    try {
        const std::optional<Json> stored = m_localhost ? m_localhost->GetCacheJson(userId) : std::nullopt;
        if (!stored)
            return nullptr;
        auto profile = std::make_unique<UserProfileObject>();
        ReadJson(*stored, *profile);
        // An entry whose content names another user than its key is not used.
        return profile->Id() == userId ? std::move(profile) : nullptr;
    } catch (const std::exception& failure) {
        Log::Error(Format("[ServerManager::FindCachedProfile] {0}", failure.what()));
        return nullptr;
    }
}

void ServerManager::SaveProfile()
{
    if (m_userProfile)
        m_userProfile->SaveCache();
}

void ServerManager::RefreshUserData()
{
    if (!m_localhost)
        return;
    // Marked as due before the timer starts, so that a restart during the delay does not lose the
    // refresh.
    m_localhost->SetCache(UserDataRefreshState::KEY, UserDataRefreshState{true});
    ScheduleUserDataRefresh(USER_DATA_DELAY_SECONDS);
}

void ServerManager::RefreshUserDataAndRank()
{
    // This mark lives in memory only. After a restart it is not needed, since GetUserInfoAsync
    // takes the rank from the player object anyway.
    m_isRankDue = true;
    RefreshUserData();
}

void ServerManager::StartUserDataRefresh()
{
    // The login is checked first because m_localhost is used without a check of its own. A start
    // while another attempt is under way does nothing, and the flag stays due.
    if (!m_isLoggedIn || m_userDataRefresh != EUserDataRefresh::Idle
        || !m_localhost->GetCache<UserDataRefreshState>(UserDataRefreshState::KEY).IsDue)
        return;

    m_userDataRefresh = EUserDataRefresh::Fetching;
    m_userDataRetry.Stop();
    // Opening a session is put off until the battle is over; the retry sets the state back to Idle
    // and looks again after 10 seconds.
    if (m_currentBattle)
        RetryUserDataRefresh();
    else
        ServiceManager::NewSession(
            Guard([this] { ValidateOwnedCards(); }), Guard([this](const BackendError&) { RetryUserDataRefresh(); }));
}

void ServerManager::ValidateOwnedCards()
{
    // When this session ends before the cards have come, the retry takes over.
    ServiceManager* service = ServiceManager::Instance();
    if (!service) {
        RetryUserDataRefresh();
        return;
    }

    const auto onFetched = [this, service](const std::vector<CardData>& cards) {
        // Set before the request leaves, since OnServiceMessage ignores a refresh in any other
        // state.
        m_userDataRefresh = EUserDataRefresh::AwaitingValidation;
        if (!service->CardsManager().ValidateCards(cards)) {
            RetryUserDataRefresh();
            return;
        }
        // What counts is that the refresh arrives, not that the request left: a reply can be lost on the way, or
        // dropped, as one under an id that was taken before.
        m_userDataAnswer.Stop();
        m_userDataAnswer = Delay(USER_DATA_ANSWER_SECONDS, [this] {
            // The refresh came in time, or a retry has already taken over.
            if (m_userDataRefresh != EUserDataRefresh::AwaitingValidation)
                return;
            Log::Warning("The account did not come in time; asking again");
            // Ending the session is what has the account asked for again.
            ServiceManager::TerminateSession("The server does not answer");
            // Ending the session may have changed the state through another handler; a second
            // retry would only restart the timer.
            if (m_userDataRefresh == EUserDataRefresh::AwaitingValidation)
                RetryUserDataRefresh();
        });
    };
    const auto onFailed = [this](CardsManagerError, const std::string&) {
        // The cards stay due until the next login.
        m_userDataRefresh = EUserDataRefresh::Idle;
        ServiceManager::RefreshPlayer();
    };
    // The handlers belong to this manager and to the session, so they are wrapped in the guard of
    // each.
    service->CardsManager().FetchCards(UserId(), Guard(service->Guard(onFetched)), Guard(service->Guard(onFailed)));
}

void ServerManager::OnServiceMessage(const IncomingMessageData& message)
{
    // A refresh that nobody is waiting for does not clear the due flag.
    if (m_userDataRefresh != EUserDataRefresh::AwaitingValidation || !message.Data.contains("refresh"))
        return;
    m_userDataRefresh = EUserDataRefresh::Idle;
    m_userDataAnswer.Stop();
    // The exchange makes one request for the rank lead to one reload, however many refreshes
    // follow.
    if (std::exchange(m_isRankDue, false))
        ReloadRank();
    // After the refresh, which the session has posted too: a start that ends in between must ask again.
    MainThread::Post(Guard([this] { m_localhost->SetCache(UserDataRefreshState::KEY, UserDataRefreshState{false}); }));
}

void ServerManager::ReloadRank()
{
    // The refresh carries no rank, and the player object has what the rooms booked.
    if (!m_client)
        return;
    const auto onLoaded = [this](const DatabaseObject& dbo) {
        // The profile can be gone by the time the object arrives.
        if (!m_userProfile)
            return;
        m_userProfile->TakeRank(dbo);
        SaveProfile();
    };
    m_client->Database().LoadMyPlayerObject(
        Guard(onLoaded), Guard([](const BackendError& error) { Log::Error(error.Message); }));
}

// Ends the current attempt and plans the next. The state must return to Idle, or
// StartUserDataRefresh would refuse; the answer timer must stop, or it could cut the next attempt
// short.
void ServerManager::RetryUserDataRefresh()
{
    m_userDataRefresh = EUserDataRefresh::Idle;
    m_userDataAnswer.Stop();
    ScheduleUserDataRefresh(USER_DATA_RETRY_SECONDS);
}

void ServerManager::ScheduleUserDataRefresh(float delay)
{
    // There is one timer, and the latest call wins: several RefreshUserData calls in a row lead to
    // one start, and a new one during the 10 second wait brings the start forward to 1 second.
    m_userDataRetry.Stop();
    m_userDataRetry = Delay(delay, [this] { StartUserDataRefresh(); });
}

void ServerManager::ProcessRefreshUserData(const FullServiceData& data)
{
    // UpdateFighters below relies on this check, as it reads the battle count from the profile.
    if (!m_userProfile)
        return;

    ConsumablesObject& consumables = m_userProfile->Consumables();
    consumables.PlayerCoins().SetCoins(data.Coins);
    // Parts that the data does not carry keep their present values, here and below.
    if (data.Fragments)
        consumables.PlayerFragments().SetFragments(data.Fragments->Fragments);
    m_userProfile->Upgrades().OnFullRefresh(data);
    SaveProfile();

    if (data.Fighters)
        UpdateFighters(*data.Fighters);
    if (data.LibraryGear)
        UpdateLibraryGear(*data.LibraryGear);
    if (data.ReforgePrices)
        m_localhost->SetCache(CacheKeys::REFORGE_PRICES, *data.ReforgePrices);
}

void ServerManager::UpdateFighters(const FightersData<FighterDataOverrided>& fighters)
{
    auto cached = m_localhost->GetCache<FightersData<>>(CacheKeys::FIGHTERS);
    // Judged before the loop fills the cached map. The battle count keeps an old account with an
    // empty cache from passing as new: with 12 battles played it gets no starter pack.
    const bool isNewAccount = cached.Fighters.empty() && m_userProfile->BattlesPlayed() == 0;
    if (isNewAccount && !fighters.Fighters.empty() && GameManager::Instance())
        GameManager::Instance()->SetHasStarterPack(true);
    // Merged, not replaced: a cached fighter that the data does not mention stays.
    for (const auto& [id, fighter] : fighters.Fighters)
        cached.Fighters[id] = fighter;
    m_localhost->SetCache(CacheKeys::FIGHTERS, cached);
}

void ServerManager::UpdateLibraryGear(const LibraryGearMap& items)
{
    GameData* gameData = GameData::Instance();
    // Without game data the cache is still updated; only the list of new gear is lost.
    std::vector<std::string> newGearIds = gameData ? gameData->NewGearIds() : std::vector<std::string>();
    auto cached = m_localhost->GetCache<LibraryGearMap>(CacheKeys::LIBRARY_GEAR);
    for (const auto& [id, item] : items) {
        // With 2 in the cache, an incoming count of 3 is new, while 2 or 1 is not. The comparison
        // has to come before the entry is overwritten, and contains before the index, which would
        // insert an empty entry.
        const bool isNew = !cached.contains(id) || item.Count > cached[id].Count;
        // An id that is already listed is not listed twice.
        if (isNew && std::ranges::count(newGearIds, id) == 0)
            newGearIds.push_back(id);
        cached[id] = item;
    }
    m_localhost->SetCache(CacheKeys::LIBRARY_GEAR, cached);
    if (gameData)
        gameData->SetNewGearIds(std::move(newGearIds));
}

} // namespace Skarn
