#pragma once

#include "data/records/FullServiceData.h"
#include "engine/Event.h"

namespace Skarn {

/// The upgrade records of the player's fighters: the "upgrades" of the player database object.
class PlayerUpgradeStorage {
public:
    /// False until a database object has been read.
    bool IsReady() const { return m_dbo.has_value(); }
    /// Calls the action at once when the storage is ready, and in any case once at the next read.
    Subscription OnReady(std::function<void()> action);

    /// Replaces the records by those of the sub-object, and binds them. On a `CodecError` nothing has changed.
    void Deserialize(const DatabaseObject& source);
    /// From here on, both have the same records.
    void Update(const PlayerUpgradeStorage& other) { m_upgrades = other.m_upgrades; }
    void OnFullRefresh(const FullServiceData& data);

    /// Adds level 1 and no scans for a fighter without a record. The reference lasts until the records are replaced.
    FighterUpgradeData& GetFighterUpgrade(const std::string& fighterId);
    /// The same, and a new record gets its own sub-object to `Commit` to, unless that is skipped.
    FighterUpgradeData& GetOrCreateItem(const std::string& fighterId, bool bSkipNew = false);
    void SetFighterLvl(const std::string& fighterId, int lvl) { GetFighterUpgrade(fighterId).Level = lvl; }
    const FighterUpgrades& GetFighterUpgradeData() const { return *m_upgrades; }

    void MapJson(JsonMapper& json);

private:
    std::shared_ptr<FighterUpgrades> m_upgrades = std::make_shared<FighterUpgrades>();
    std::optional<DatabaseObject> m_dbo;
    std::unique_ptr<Event<>> m_nextRead = std::make_unique<Event<>>();
};

} // namespace Skarn
