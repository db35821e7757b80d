#pragma once

#include "data/settings/SettingsManager.h"
#include "engine/Event.h"
#include "net/cache/CacheKeys.h"
#include "net/cards/CardsCache.h"
#include "platform/storage/SqlDatabase.h"

#include <QDateTime>

namespace Skarn {

/// One row of the cache's table.
struct LocalCacheItem {
    std::string Key;
    /// When the value was last written.
    QDateTime CreateTime;
    /// The value as BSON.
    Bytes CacheData;
};

/// The client's side of the server: the persistent cache of the player's heroes, gear, cards and profile, and the
/// settings that are read from it. A failure of the database, or of a value that cannot be written, is thrown to the
/// caller; an entry that does not read as its record is dropped. A file that the disk does not let it write, full or
/// closed, is neither thrown nor taken for a damaged one: the cache goes on in memory, with what the file held, until
/// `RetryFile` finds that the file takes it again.
class LocalServer final : public Tracked, public IServerCacheProvider {
public:
    /// The remote value "cache_settings".
    struct CacheSettings {
        static constexpr char CACHE_CFG_KEY[] = "cache_settings";

        /// In hours.
        int CacheExpirationTime = 12;

        /// A malformed text is logged and changes nothing.
        void Update(std::string_view jsonCfg);
        void MapJson(JsonMapper& json) { json("cache_time", CacheExpirationTime); }
    };

    static constexpr int PREFS_VERSION = 1;
    static constexpr int CACHE_VERSION = 1;
    static constexpr const char* CARDS_CACHE_KEY = CardsCache::KEY;

    /// Wipes preferences that an earlier version left behind. It must run before any preference is read.
    static void CheckReinstall();

    LocalServer();

    void SetCacheJson(const std::string& key, const Json& value) override;
    /// Gives the value whatever its age.
    std::optional<Json> GetCacheJson(const std::string& key) override;
    CardsCache GetCardsCache() override;

    std::optional<LocalCacheItem> FindCacheItem(const std::string& key);
    bool IsCacheItemExists(const std::string& key) { return FindCacheItem(key).has_value(); }
    bool IsCacheExpired(const std::optional<LocalCacheItem>& item) const;

    /// Whether the cache is kept in memory, since its file cannot be written.
    bool IsInMemory() const { return m_isInMemory; }
    /// Writes a cache that is kept in memory to its file, and goes on there, when the file takes it.
    void RetryFile();

    BattleSettingsManager& GlobalSettings() { return m_battleSettings; }
    IPlayerConfig& PlayerSettings() const { return m_battleSettings.PlayerSettings(); }

    /// An entry was damaged and dropped; raised in the frame after, so that even the constructor's reads reach the
    /// owner.
    Event<> OnDamagedEntry;

protected:
    void DropDamaged(const std::string& key, const std::string& error) override;

private:
    SqlDatabase OpenDatabase();
    /// A database in memory in place of the file, with what could be read of it.
    SqlDatabase MemoryInstead(const SqlError& failure);
    void ReportInMemory(const SqlError& failure);
    void MoveToMemory(const SqlError& failure);
    /// Runs the work on the database, and again in memory when the file fails it.
    template <typename Work>
    auto Use(const Work& work);
    void CreateDefaultEntries();

    CacheSettings m_cacheSettings;
    std::filesystem::path m_file;
    bool m_isInMemory = false;
    SqlDatabase m_database;
    BattleSettingsManager m_battleSettings;
};

} // namespace Skarn
