/*
 * Fills a player profile from a database object, a payload map, another profile or the cache, and
 * writes it back to the cache under the user's id. The rank depends on the player settings, so
 * they are applied before a rank is read or copied. The setters and TakeRank raise events, while
 * the other ways of filling the profile change it silently.
 */
#include "net/UserProfileObject.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"
#include "core/helpers/PlayerName.h"
#include "data/DBFields.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "net/service/ServiceManager.h"

namespace Skarn {
namespace {

// Gives 0 as long as the tables are not there.
int TierOf(const std::string& fighterId)
{
    const SkarnSettings* tables = SkarnSettings::Instance();
    return tables ? tables->FightersBaseDataTable().GetTier(fighterId) : 0;
}

// Drops the error, because the upgrades take a failure handler without arguments.
void OpenSession(std::function<void()> onOpened, std::function<void()> onFailed)
{
    ServiceManager::NewSession(
        std::move(onOpened), [onFailed = std::move(onFailed)](const BackendError&) { onFailed(); });
}

// Null without a server manager or its cache, so callers have to check.
LocalServer* Cache()
{
    return ServerManager::Instance() ? ServerManager::Instance()->LocalCache() : nullptr;
}

} // namespace

UserProfileObject::UserProfileObject(std::string id, std::string name)
    : m_id(std::move(id))
    , m_displayName(PlayerName::Clean(name))
{
    // The upgrades reach tables and services only through these three functions. The constructor
    // for a database object delegates here and so sets them too.
    m_upgrades.SetContext({TierOf, OpenSession, ServiceManager::UpgradeFighter});
}

UserProfileObject::UserProfileObject(const DatabaseObject& dbo)
    : UserProfileObject()
{
    FromDBO(dbo);
}

void UserProfileObject::SetName(std::string name)
{
    m_displayName = PlayerName::Clean(name);
    DisplayNameChanged.Raise(m_displayName);
}

void UserProfileObject::SetIcon(int icon)
{
    m_icon = icon;
    IconChanged.Raise(icon);
}

int UserProfileObject::Wins() const
{
    // Only the solo and duel ranks count: 3 solo and 4 duel wins give 7.
    return MathHelpers::SaturatingAdd(m_rank.SoloRank().Wins, m_rank.DuelRank().Wins);
}

int UserProfileObject::Loss() const
{
    return MathHelpers::SaturatingAdd(m_rank.SoloRank().Loss, m_rank.DuelRank().Loss);
}

int UserProfileObject::BattlesPlayed() const
{
    return MathHelpers::SaturatingAdd(Wins(), Loss());
}

void UserProfileObject::FromDBO(const DatabaseObject& dbo)
{
    try {
        // The order decides what a fault leaves behind: if the rank cannot be read, id, name and
        // icon are new already, while consumables and upgrades keep their old values.
        m_id = dbo.Get<std::string>(DBFields::USER_ID);
        m_displayName = PlayerName::Clean(dbo.GetString(DBFields::DISPLAY_NAME));
        m_icon = dbo.Get(DBFields::ICON, 0);
        ApplyPlayerSettings();
        m_rank.SetObject(dbo);
        m_consumables.SetObject(dbo);
        m_upgrades.SetObject(dbo);
    } catch (const CodecError& failure) {
        Log::Error(failure.what());
    }
}

void UserProfileObject::TakeRank(const DatabaseObject& dbo)
{
    try {
        ApplyPlayerSettings();
        m_rank.SetObject(dbo);
    } catch (const CodecError& failure) {
        Log::Error(Format("[UserProfileObject::TakeRank] {0}", failure.what()));
        // Returns before the event, so listeners hear only of a rank that was really taken.
        return;
    }
    RankChanged.Raise(*this);
}

UserProfileObject& UserProfileObject::Update(std::string id, std::string name)
{
    m_id = std::move(id);
    m_displayName = PlayerName::Clean(name);
    return *this;
}

UserProfileObject& UserProfileObject::Update(const Json& data)
{
    // A missing field falls back on the present value: a payload with just a display name keeps
    // the id.
    return Update(DictionaryHelpers::GetStringValue(data, DBFields::USER_ID, m_id),
        DictionaryHelpers::GetStringValue(data, DBFields::DISPLAY_NAME, m_displayName));
}

void UserProfileObject::Update(const UserProfileObject& other)
{
    Update(other.m_id, other.m_displayName);
    ApplyPlayerSettings();
    m_rank.Update(other.m_rank);
    m_consumables.Update(other.m_consumables);
    m_upgrades.Update(other.m_upgrades);
}

void UserProfileObject::Update(Handler callback)
{
    // The callback is not called here, so a caller must not wait for it.
    if (!ServerManager::IsReady() || !StringHelpers::IsValid(m_id)) {
        Log::Error(Format(
            "Cannot update profile object: {0}", ServerManager::IsReady() ? "Invalid UserId" : "Server not ready"));
        return;
    }

    ServerManager& server = *ServerManager::Instance();
    // With a cached profile the callback runs before this method returns; otherwise it runs once
    // the database has answered.
    if (const auto cached = server.FindCachedProfile(m_id)) {
        Update(*cached);
        ActionHelpers::SafeInvoke(callback, *this);
        return;
    }

    const auto onLoaded = [this, callback = std::move(callback)](const DatabaseObject& dbo) {
        FromDBO(dbo);
        SaveCache();
        ActionHelpers::SafeInvoke(callback, *this);
    };
    // The first handler uses this profile and is guarded; the second captures nothing and needs no
    // guard.
    server.Client()->Database().Load(IPlayerDatabase::PLAYER_OBJECTS, m_id, Guard(onLoaded),
        [](const BackendError& error) { Log::Error(error.Message); });
}

// The mode is not used; the rank works from the battle result alone.
void UserProfileObject::Update(EBattleMode, const BattleResultStruct& battleResult)
{
    m_rank.Update(battleResult);
    SaveCache();
}

void UserProfileObject::SaveCache()
{
    // FindCachedProfile looks the entry up by the same id and compares it with the stored one, so
    // the id must be set before saving.
    if (LocalServer* cache = Cache())
        cache->SetCache(m_id, *this);
}

// ReadJson in FindCachedProfile restores the profile through this mapping, so a renamed field
// would no longer be found in entries cached earlier.
void UserProfileObject::MapJson(JsonMapper& json)
{
    json(DBFields::USER_ID, m_id);
    json.AsName(DBFields::DISPLAY_NAME, m_displayName);
    json(DBFields::ICON, m_icon);
    json(DBFields::CONSUMABLES, m_consumables);
    json(DBFields::RANK, m_rank);
    json(DBFields::UPGRADES, m_upgrades);
}

void UserProfileObject::ApplyPlayerSettings()
{
    // Without a cache the rank keeps the settings it has.
    if (const LocalServer* cache = Cache())
        m_rank.SetSettings(cache->PlayerSettings());
}

} // namespace Skarn
