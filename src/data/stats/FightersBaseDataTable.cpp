/*
 * Answers lookups of fighter and gear statistics from indexes built over the storage lists. Init
 * copies the rows into the indexes, so a change to the storage shows only after Init runs again.
 * Fighter ids pass through FighterIds::Canonical when stored and when looked up, which lets either
 * spelling of the promo bot find the same row.
 */
#include "data/stats/FightersBaseDataTable.h"

#include "data/ICacheProvider.h"
#include "data/stats/FighterIds.h"

namespace Skarn {
namespace {

template <typename Row>
void Index(std::unordered_map<std::string, Row>& index, const std::string& id, const Row& row)
{
    // emplace does not replace an existing row, so a repeated id is reported here. Two fighter
    // rows that differ only in the promo bot's spelling count as repeated too.
    if (!index.emplace(id, row).second)
        throw std::invalid_argument("Duplicate id '" + id + "' in the base data table");
}

} // namespace

void FightersBaseDataTable::Init()
{
    m_fighterBaseData.clear();
    m_gearBaseData.clear();
    for (const FighterBaseData& row : fighterBaseDataStorage)
        Index(m_fighterBaseData, FighterIds::Canonical(row.FighterId), row);
    for (const GearBaseData& row : gearBaseDataStorage)
        Index(m_gearBaseData, row.GearId, row);
}

void FightersBaseDataTable::Reset()
{
    fighterBaseDataStorage.clear();
    gearBaseDataStorage.clear();
    // Rebuilds from the emptied storage, which leaves both indexes empty.
    Init();
}

FighterBaseData FightersBaseDataTable::GetFighterData(const std::string& fighterId, int fighterLvl) const
{
    return GetFighterData(fighterId, fighterLvl, BoundGear(fighterId));
}

FighterBaseData FightersBaseDataTable::GetFighterData(
    const std::string& fighterId, int fighterLvl, const FighterGearData& gear) const
{
    const FighterBaseData* row = FindRow(fighterId);
    if (!row)
        return {};

    // An id without a gear row yields an empty piece, which has no effects and so leaves the
    // statistics alone.
    std::vector<GearBaseData> pieces;
    for (const auto& [slot, piece] : gear.GearSlots)
        pieces.push_back(GetGearData(piece.GearId));
    return {*row, fighterLvl, pieces};
}

GearBaseData FightersBaseDataTable::GetGearData(const std::string& gearId) const
{
    const auto row = m_gearBaseData.find(gearId);
    return row != m_gearBaseData.end() ? row->second : GearBaseData();
}

int FightersBaseDataTable::GetTier(const std::string& fighterId) const
{
    const FighterBaseData* row = FindRow(fighterId);
    return row ? row->Tier : 0;
}

// The pointer leads into the index and must not be kept across Init or Reset.
const FighterBaseData* FightersBaseDataTable::FindRow(const std::string& fighterId) const
{
    const auto row = m_fighterBaseData.find(FighterIds::Canonical(fighterId));
    return row != m_fighterBaseData.end() ? &row->second : nullptr;
}

FighterGearData FightersBaseDataTable::BoundGear(const std::string& fighterId) const
{
    ICacheProvider* cache = m_cacheSource ? m_cacheSource() : nullptr;
    if (!cache)
        return {};

    // The fighter pointer comes from this local collection, so the gear is returned by value
    // before the collection goes away.
    const auto owned = cache->GetCache<FightersData<FighterData>>(FightersCacheKey);
    const FighterData* fighter = owned[FighterIds::Canonical(fighterId)];
    return fighter ? fighter->Gear : FighterGearData();
}

} // namespace Skarn
