#pragma once

#include "core/helpers/JsonMapper.h"
#include "platform/backend/DatabaseObject.h"

#include <map>

namespace Skarn {

/// The XP configuration: where each level begins and what a win earns. A new one holds the built-in values, and its
/// table is never empty.
class PlayerSettings {
public:
    using XPTableMap = std::map<unsigned, int>;

    /// The XP for a won round and for a won battle.
    struct XPGainObject {
        int RoundWin = 0;
        int BattleWin = 0;

        bool operator==(const XPGainObject&) const = default;
        void MapJson(JsonMapper& json);
    };

    PlayerSettings();
    explicit PlayerSettings(const DatabaseObject& dbo);

    const XPTableMap& XPTable() const { return m_xpTable; }
    const XPGainObject& SoloXPGain() const { return m_soloGain; }
    const XPGainObject& DuelXPGain() const { return m_duelGain; }

    unsigned MaxLevel() const { return m_xpTable.rbegin()->first; }
    unsigned MaxXP() const { return static_cast<unsigned>(HighestThreshold()); }
    unsigned GetLevel(int xp) const;
    /// The XP at which the level begins, and at which the next one does. They are equal at the highest level.
    int GetPrevXP(unsigned level) const;
    int GetNextXP(unsigned level) const;

    /// Takes what the settings object holds. A malformed one logs an error and brings back the built-in table.
    void Update(const DatabaseObject& dbo);
    void Update(const PlayerSettings& src) { *this = src; }
    void MapJson(JsonMapper& json);

private:
    int HighestThreshold() const;
    void TakeTable(XPTableMap table);

    XPTableMap m_xpTable;
    XPGainObject m_soloGain;
    XPGainObject m_duelGain;
};

/// The XP configuration as its readers see it.
using IPlayerConfig = const PlayerSettings;

} // namespace Skarn
