#include "net/cache/LocalServer.h"

#include "core/config/RemoteConfigManager.h"
#include "core/helpers/DateTimeHelpers.h"
#include "core/helpers/Format.h"
#include "data/records/FighterData.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

namespace Skarn {
namespace {

constexpr char PREFS_VERSION_KEY[] = "prefsVersion";
constexpr char CACHE_VERSION_KEY[] = "cacheVersion";
constexpr char DATABASE_FILE[] = "CachingSystem.sqlite";

std::int64_t NowInMilliseconds()
{
    return DateTimeHelpers::UtcNow().toMSecsSinceEpoch();
}

/// Damage deep in the file would otherwise show only when that entry is needed, and at every start again.
void CheckEntries(SqlDatabase& database)
{
    if (database.QueryFirst("PRAGMA integrity_check") != SqlRow{std::string("ok")})
        throw SqlError("The file is damaged");
    for (const SqlRow& row : database.Query("SELECT CreateTime, CacheData FROM LocalCacheItem")) {
        if (!std::holds_alternative<std::int64_t>(row[0]) || !std::holds_alternative<SqlBlob>(row[1]))
            throw SqlError("An entry is damaged");
        ParseBson(std::get<SqlBlob>(row[1]));
    }
}

SqlDatabase OpenTable(const std::filesystem::path& file)
{
    SqlDatabase database(file);
    Preferences& prefs = Platform::Current().Prefs();
    if (prefs.GetInt(CACHE_VERSION_KEY) < LocalServer::CACHE_VERSION) {
        database.Execute("DROP TABLE IF EXISTS LocalCacheItem");
        prefs.SetInt(CACHE_VERSION_KEY, LocalServer::CACHE_VERSION);
        prefs.Save();
    }
    database.Execute("CREATE TABLE IF NOT EXISTS LocalCacheItem "
                     "(Key TEXT PRIMARY KEY, CreateTime INTEGER NOT NULL, CacheData BLOB NOT NULL)");
    CheckEntries(database);
    return database;
}

} // namespace

void LocalServer::CacheSettings::Update(std::string_view jsonCfg)
{
    if (!StringHelpers::IsValid(jsonCfg))
        return;
    try {
        Populate(ParseJsonObject(jsonCfg), *this);
    } catch (const CodecError& failure) {
        Log::Error(failure.what());
    }
}

void LocalServer::CheckReinstall()
{
    Preferences& prefs = Platform::Current().Prefs();
    if (prefs.GetInt(PREFS_VERSION_KEY) >= PREFS_VERSION)
        return;
    prefs.DeleteAll();
    prefs.SetInt(PREFS_VERSION_KEY, PREFS_VERSION);
    prefs.Save();
}

LocalServer::LocalServer()
    : m_database(OpenDatabase())
    , m_battleSettings(*this)
{
    m_battleSettings.LoadSettings();
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) {
        config->onConfigReady.Add(this, [this] {
            m_cacheSettings.Update(RemoteConfigManager::GetString(CacheSettings::CACHE_CFG_KEY).value_or(""));
        });
    }
    CreateDefaultEntries();
}

void LocalServer::SetCacheJson(const std::string& key, const Json& value)
{
    if (!value.is_null())
        m_database.Execute(
            "INSERT OR REPLACE INTO LocalCacheItem VALUES (?, ?, ?)", {key, NowInMilliseconds(), WriteBson(value)});
}

std::optional<Json> LocalServer::GetCacheJson(const std::string& key)
{
    const std::optional<LocalCacheItem> item = FindCacheItem(key);
    if (!item)
        return std::nullopt;
    return std::make_optional<Json>(ParseBson(item->CacheData));
}

void LocalServer::DropDamaged(const std::string& key, const std::string& error)
{
    Log::Error(Format("[LocalServer] The entry \"{0}\" is damaged and is fetched again: {1}", key, error));
    m_database.Execute("DELETE FROM LocalCacheItem WHERE Key = ?", {key});
    MainThread::Post(Guard([this] { OnDamagedEntry.Raise(); }));
}

CardsCache LocalServer::GetCardsCache()
{
    if (!IsCacheItemExists(CARDS_CACHE_KEY))
        SetCache(CARDS_CACHE_KEY, CardsCache());
    return GetCache<CardsCache>(CARDS_CACHE_KEY);
}

std::optional<LocalCacheItem> LocalServer::FindCacheItem(const std::string& key)
{
    const auto row = m_database.QueryFirst("SELECT CreateTime, CacheData FROM LocalCacheItem WHERE Key = ?", {key});
    if (!row)
        return std::nullopt;
    return LocalCacheItem{key, QDateTime::fromMSecsSinceEpoch(std::get<std::int64_t>(row->at(0)), Qt::UTC),
        std::get<SqlBlob>(row->at(1))};
}

bool LocalServer::IsCacheExpired(const std::optional<LocalCacheItem>& item) const
{
    if (!item)
        return true;
    const std::chrono::milliseconds age(NowInMilliseconds() - item->CreateTime.toMSecsSinceEpoch());
    return age > std::chrono::hours(m_cacheSettings.CacheExpirationTime);
}

SqlDatabase LocalServer::OpenDatabase()
{
    const std::filesystem::path file = Platform::Current().DataFolder() / DATABASE_FILE;
    try {
        return OpenTable(file);
    } catch (const std::runtime_error& failure) {
        // Everything in it comes from the server again, whereas a damaged file would bar every login.
        Log::Error(Format("[LocalServer::OpenDatabase] Starting a new cache: {0}", failure.what()));
        std::filesystem::remove(file);
        return OpenTable(file);
    }
}

void LocalServer::CreateDefaultEntries()
{
    if (!IsCacheItemExists(CacheKeys::FIGHTERS))
        SetCache(CacheKeys::FIGHTERS, FightersData<>());
    if (!IsCacheItemExists(CacheKeys::LIBRARY_GEAR))
        SetCache(CacheKeys::LIBRARY_GEAR, LibraryGearMap());
    if (!IsCacheItemExists(CacheKeys::REFORGE_PRICES))
        SetCache(CacheKeys::REFORGE_PRICES, ReforgePriceMap());
}

} // namespace Skarn
