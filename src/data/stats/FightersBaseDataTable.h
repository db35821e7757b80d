#pragma once

#include "data/records/FighterData.h"
#include "data/stats/FighterBaseData.h"

#include <functional>
#include <unordered_map>

namespace Skarn {

class ICacheProvider;

/// The base statistics of every fighter and the effects of every gear piece.
class FightersBaseDataTable {
public:
    static constexpr const char* FightersCacheKey = "fighters";

    std::vector<FighterBaseData> fighterBaseDataStorage;
    std::vector<GearBaseData> gearBaseDataStorage;

    /// Indexes the two lists. Throws `std::invalid_argument` at the first duplicate id.
    void Init();
    void Reset();

    /// Tells the table where the player's fighters are kept. The source gives null while there is no cache.
    void SetCacheSource(std::function<ICacheProvider*()> source) { m_cacheSource = std::move(source); }

    /// The statistics at a level, with the gear that the player has bound. An unknown fighter gives an empty record.
    FighterBaseData GetFighterData(const std::string& fighterId, int fighterLvl) const;
    /// The same with the given gear.
    FighterBaseData GetFighterData(const std::string& fighterId, int fighterLvl, const FighterGearData& gear) const;
    /// An unknown id gives an empty record.
    GearBaseData GetGearData(const std::string& gearId) const;
    /// 0 for an unknown fighter.
    int GetTier(const std::string& fighterId) const;

private:
    const FighterBaseData* FindRow(const std::string& fighterId) const;
    FighterGearData BoundGear(const std::string& fighterId) const;

    std::unordered_map<std::string, FighterBaseData> m_fighterBaseData;
    std::unordered_map<std::string, GearBaseData> m_gearBaseData;
    std::function<ICacheProvider*()> m_cacheSource;
};

} // namespace Skarn
