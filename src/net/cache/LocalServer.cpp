/*
 * Stores JSON values as BSON rows in an SQLite table, each with the time of its writing. Reads and
 * writes go through Use, which moves the cache into memory when the file's storage fails and then
 * repeats the work there. Opening tells two failures apart: a storage failure keeps the file and
 * works in memory, while damage removes the file and starts a new one. RetryFile leads back from
 * memory to the file. The flag m_isInMemory records which of the two m_database is, so both must
 * change together.
 */
#include "net/cache/LocalServer.h"

#include "core/config/RemoteConfigManager.h"
#include "core/helpers/DateTimeHelpers.h"
#include "core/helpers/Format.h"
#include "data/records/FighterData.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace Skarn {
namespace {

constexpr char PREFS_VERSION_KEY[] = "prefsVersion";
constexpr char CACHE_VERSION_KEY[] = "cacheVersion";
constexpr char DATABASE_FILE[] = "CachingSystem.sqlite";
constexpr char IN_MEMORY[] = ":memory:";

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
        // The result is dropped, as the parsing itself is the check: it throws when the bytes are
        // not BSON. Callers therefore catch std::runtime_error besides SqlError.
        ParseBson(std::get<SqlBlob>(row[1]));
    }
}

// The primary key is what makes INSERT OR REPLACE overwrite an entry instead of adding a second
// row for its key.
void CreateTable(SqlDatabase& database)
{
    database.Execute("CREATE TABLE IF NOT EXISTS LocalCacheItem "
                     "(Key TEXT PRIMARY KEY, CreateTime INTEGER NOT NULL, CacheData BLOB NOT NULL)");
}

/// Adds every entry of one database to the other, over those of the same keys.
void CopyEntries(SqlDatabase& from, SqlDatabase& to)
{
    // The columns are selected in the order in which the insert binds them. CreateTime is copied
    // too, so an entry does not become younger by being moved.
    for (const SqlRow& row : from.Query("SELECT Key, CreateTime, CacheData FROM LocalCacheItem"))
        to.Execute("INSERT OR REPLACE INTO LocalCacheItem VALUES (?, ?, ?)", row);
}

/// What the file holds, read as it is without a write: with its journal when that can be read, else the file alone.
void CopyStoredEntries(const std::filesystem::path& file, SqlDatabase& to)
{
    for (const auto access : {SqlDatabase::EAccess::ReadOnly, SqlDatabase::EAccess::Immutable}) {
        try {
            SqlDatabase stored(file, access);
            CheckEntries(stored);
            CopyEntries(stored, to);
            return;
        } catch (const std::runtime_error&) {
            // The copy may have stopped halfway, so its rows go before the next attempt. When both
            // attempts fail, the table is left empty.
            to.Execute("DELETE FROM LocalCacheItem");
        }
    }
}

SqlDatabase OpenTable(const std::filesystem::path& file)
{
    SqlDatabase database(file);
    Preferences& prefs = Platform::Current().Prefs();
    // With CACHE_VERSION raised to 2, a stored 1 drops the table and an empty one is created
    // below. The version is saved after the drop, so a drop that throws is tried again at the next
    // opening.
    if (prefs.GetInt(CACHE_VERSION_KEY) < LocalServer::CACHE_VERSION) {
        database.Execute("DROP TABLE IF EXISTS LocalCacheItem");
        prefs.SetInt(CACHE_VERSION_KEY, LocalServer::CACHE_VERSION);
        prefs.Save();
    }
    CreateTable(database);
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
    // This must come before the version is set, or it would wipe that as well. It also removes the
    // stored cache version.
    prefs.DeleteAll();
    prefs.SetInt(PREFS_VERSION_KEY, PREFS_VERSION);
    prefs.Save();
}

// OpenDatabase runs while the members are still being initialized, so it may use only those
// declared before m_database. The flag m_isInMemory has to be among them: declared later, its
// initializer would reset what ReportInMemory has set.
LocalServer::LocalServer()
    : m_file(Platform::Current().DataFolder() / DATABASE_FILE)
    , m_database(OpenDatabase())
    , m_battleSettings(*this)
{
    m_battleSettings.LoadSettings();
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) {
        // Until the remote values are ready, the default expiration of 12 hours applies.
        config->onConfigReady.Add(this, [this] {
            m_cacheSettings.Update(RemoteConfigManager::GetString(CacheSettings::CACHE_CFG_KEY).value_or(""));
        });
    }
    CreateDefaultEntries();
}

// The work may run twice, first on the file and then on the copy in memory, so it must not consume
// what it captures. Errors that are not of storage, and those of the second run, reach the caller.
template <typename Work>
auto LocalServer::Use(const Work& work)
{
    if (!m_isInMemory) {
        try {
            return work(m_database);
        } catch (const SqlError& failure) {
            if (!failure.IsOfStorage())
                throw;
            MoveToMemory(failure);
        }
    }
    return work(m_database);
}

void LocalServer::SetCacheJson(const std::string& key, const Json& value)
{
    // Null is not stored, and an earlier value under the key stays.
    if (value.is_null())
        return;
    // The row is built once outside the work, so a repeated write carries the same time.
    const SqlRow row{key, NowInMilliseconds(), WriteBson(value)};
    Use([&row](SqlDatabase& database) {
        return database.Execute("INSERT OR REPLACE INTO LocalCacheItem VALUES (?, ?, ?)", row);
    });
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
    Use([&key](SqlDatabase& database) { return database.Execute("DELETE FROM LocalCacheItem WHERE Key = ?", {key}); });
    MainThread::Post(Guard([this] { OnDamagedEntry.Raise(); }));
}

CardsCache LocalServer::GetCardsCache()
{
    // The first call stores an empty collection, so that the read below finds an entry.
    if (!IsCacheItemExists(CARDS_CACHE_KEY))
        SetCache(CARDS_CACHE_KEY, CardsCache());
    return GetCache<CardsCache>(CARDS_CACHE_KEY);
}

std::optional<LocalCacheItem> LocalServer::FindCacheItem(const std::string& key)
{
    const auto row = Use([&key](SqlDatabase& database) {
        return database.QueryFirst("SELECT CreateTime, CacheData FROM LocalCacheItem WHERE Key = ?", {key});
    });
    if (!row)
        return std::nullopt;
    // The indexes follow the order of the columns in the query, and CheckEntries has verified both
    // kinds when the file was opened.
    return LocalCacheItem{key, QDateTime::fromMSecsSinceEpoch(std::get<std::int64_t>(row->at(0)), Qt::UTC),
        std::get<SqlBlob>(row->at(1))};
}

bool LocalServer::IsCacheExpired(const std::optional<LocalCacheItem>& item) const
{
    if (!item)
        return true;
    const std::chrono::milliseconds age(NowInMilliseconds() - item->CreateTime.toMSecsSinceEpoch());
    // With 12 hours, an age of exactly 43,200,000 ms is still fresh and one millisecond more is
    // expired. A clock that was set back gives a negative age, which counts as fresh.
    return age > std::chrono::hours(m_cacheSettings.CacheExpirationTime);
}

SqlDatabase LocalServer::OpenDatabase()
{
    try {
        return OpenTable(m_file);
    } catch (const SqlError& failure) {
        if (failure.IsOfStorage())
            return MemoryInstead(failure);
        Log::Error(Format("[LocalServer::OpenDatabase] Starting a new cache: {0}", failure.what()));
    } catch (const std::runtime_error& failure) {
        Log::Error(Format("[LocalServer::OpenDatabase] Starting a new cache: {0}", failure.what()));
    }
    // Everything in it comes from the server again, whereas a damaged file would bar every login.
    std::error_code removal;
    // A file that does not exist gives false without an error, and opening goes on. Only a real
    // failure to remove it leads to memory.
    if (!std::filesystem::remove(m_file, removal) && removal)
        return MemoryInstead(SqlError(Format("{0} cannot be removed: {1}", m_file.string(), removal.message())));
    try {
        return OpenTable(m_file);
    } catch (const SqlError& failure) {
        if (!failure.IsOfStorage())
            throw;
        return MemoryInstead(failure);
    }
}

void LocalServer::ReportInMemory(const SqlError& failure)
{
    m_isInMemory = true;
    Files::ReportFailure(m_file, failure.IsFull() ? Files::EProblem::Full : Files::EProblem::NotWritable,
        Format("[LocalServer] The cache is kept in memory, since {0} cannot be written: {1}", m_file.string(),
            failure.what()));
}

SqlDatabase LocalServer::MemoryInstead(const SqlError& failure)
{
    ReportInMemory(failure);
    // Entries of an older version are not to be read.
    const bool isCurrent = Platform::Current().Prefs().GetInt(CACHE_VERSION_KEY) >= CACHE_VERSION;
    // The stored version had to be compared before this call, since OpenTable saves the current
    // one and the comparison would then always hold.
    SqlDatabase memory = OpenTable(IN_MEMORY);
    if (isCurrent)
        CopyStoredEntries(m_file, memory);
    return memory;
}

void LocalServer::MoveToMemory(const SqlError& failure)
{
    ReportInMemory(failure);
    SqlDatabase memory(IN_MEMORY);
    CreateTable(memory);
    try {
        CopyEntries(m_database, memory);
    } catch (const SqlError&) {
        // What the open file no longer gives, the file as it was written may.
        memory.Execute("DELETE FROM LocalCacheItem");
        CopyStoredEntries(m_file, memory);
    }
    // The old database is the source of the copy, so it is replaced only once the copy is
    // complete.
    m_database = std::move(memory);
}

void LocalServer::RetryFile()
{
    if (!m_isInMemory)
        return;
    try {
        SqlDatabase file = OpenTable(m_file);
        // The cache in memory is the newer one, so it replaces the file's rows instead of being
        // merged with them; otherwise entries dropped in the meantime would return. Deleting and
        // copying share a transaction so that they take effect together.
        file.Transaction([&] {
            file.Execute("DELETE FROM LocalCacheItem");
            CopyEntries(m_database, file);
        });
        // Reached only after the transaction, so a failure before this leaves the cache working in
        // memory.
        m_database = std::move(file);
        m_isInMemory = false;
        Files::ReportWritten(m_file);
        Log::Info(Format("[LocalServer] The cache is kept in {0} again", m_file.string()));
    } catch (const SqlError& failure) {
        // The file still cannot be written; it is left alone until the next call.
        if (failure.IsOfStorage())
            return;
        Log::Error(Format("[LocalServer] {0} is damaged and is written anew: {1}", m_file.string(), failure.what()));
        std::error_code ignored;
        // The cache stays in memory for now, and the next call creates the file afresh.
        std::filesystem::remove(m_file, ignored);
    } catch (const std::runtime_error& failure) {
        Log::Error(Format("[LocalServer] {0} is damaged and is written anew: {1}", m_file.string(), failure.what()));
        std::error_code ignored;
        std::filesystem::remove(m_file, ignored);
    }
}

void LocalServer::CreateDefaultEntries()
{
    // Defaults fill only the gaps, so entries kept from an earlier run are not overwritten.
    if (!IsCacheItemExists(CacheKeys::FIGHTERS))
        SetCache(CacheKeys::FIGHTERS, FightersData<>());
    if (!IsCacheItemExists(CacheKeys::LIBRARY_GEAR))
        SetCache(CacheKeys::LIBRARY_GEAR, LibraryGearMap());
    if (!IsCacheItemExists(CacheKeys::REFORGE_PRICES))
        SetCache(CacheKeys::REFORGE_PRICES, ReforgePriceMap());
}

} // namespace Skarn
