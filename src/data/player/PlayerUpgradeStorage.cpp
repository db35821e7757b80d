/*
 * Keeps the records in a map behind a shared pointer, which `Update` lets two storages hold in
 * common. Reading a database object fills that map in place, so both see the result, whereas a
 * full refresh gives this storage a new map of its own. Lookups use the canonical fighter id.
 */
#include "data/player/PlayerUpgradeStorage.h"

#include "data/DBFields.h"
#include "data/stats/FighterIds.h"

namespace Skarn {

Subscription PlayerUpgradeStorage::OnReady(std::function<void()> action)
{
    if (action && IsReady())
        action();
    return m_nextRead->Subscribe(std::move(action));
}

void PlayerUpgradeStorage::Deserialize(const DatabaseObject& source)
{
    // Filled apart from the live map, so a record that fails to read leaves everything as it was.
    FighterUpgrades upgrades;
    for (const auto& [fighterId, record] : source.Objects())
        upgrades.emplace(fighterId, record);

    *m_upgrades = std::move(upgrades);
    m_dbo = source;
    // The fresh event is in place before the old one is raised, so an action that subscribes again
    // waits for the next read instead of joining this one.
    std::exchange(m_nextRead, std::make_unique<Event<>>())->Raise();
}

void PlayerUpgradeStorage::OnFullRefresh(const FullServiceData& data)
{
    if (data.Upgrades)
        m_upgrades = std::make_shared<FighterUpgrades>(*data.Upgrades);
}

FighterUpgradeData& PlayerUpgradeStorage::GetFighterUpgrade(const std::string& fighterId)
{
    return m_upgrades->try_emplace(FighterIds::Canonical(fighterId), 1, 0).first->second;
}

FighterUpgradeData& PlayerUpgradeStorage::GetOrCreateItem(const std::string& fighterId, bool bSkipNew)
{
    const std::string id = FighterIds::Canonical(fighterId);
    FighterUpgradeData& record = GetFighterUpgrade(id);
    if (m_dbo && !bSkipNew && !m_dbo->Contains(id)) {
        // Written first, so that the read below binds the record and gets these same values back
        // rather than defaults.
        m_dbo->Set(id, record.Serialize());
        record.Deserialize(m_dbo->GetOrCreateObject(id));
    }
    return record;
}

void PlayerUpgradeStorage::MapJson(JsonMapper& json)
{
    json(DBFields::UPGRADES, *m_upgrades);
}

} // namespace Skarn
