#pragma once

#include "data/player/PlayerSettings.h"
#include "data/player/RankSectionObject.h"

namespace Skarn {

/// The player's level with the solo and duel counters behind it: the "rank" of the player database object.
class PlayerRankObject {
public:
    /// Without settings, the level is 1 and every threshold 0.
    void SetSettings(IPlayerConfig& settings) { m_settings = settings; }
    IPlayerConfig* Settings() const { return m_settings ? &*m_settings : nullptr; }

    SoloRankSectionObject& SoloRank() { return m_soloRank; }
    DuelRankSectionObject& DuelRank() { return m_duelRank; }
    const SoloRankSectionObject& SoloRank() const { return m_soloRank; }
    const DuelRankSectionObject& DuelRank() const { return m_duelRank; }

    unsigned Level() const { return m_level; }
    int TotalXP() const;
    int XPOnLevel() const;
    int PrevXP() const { return m_settings ? m_settings->GetPrevXP(m_level) : 0; }
    int NextXP() const { return m_settings ? m_settings->GetNextXP(m_level) : 0; }
    unsigned MaxXP() const { return m_settings ? m_settings->MaxXP() : 0; }
    unsigned MaxLevel() const { return m_settings ? m_settings->MaxLevel() : 1; }
    bool LevelCap() const { return m_level >= MaxLevel(); }

    /// Binds the sections, creating their sub-objects when missing, and reads them. On a `CodecError` the rank stays.
    void SetObject(DatabaseObject dbo);
    /// Reads the sections again and works out the level. A malformed object logs an error and changes nothing.
    void Reset();
    void Update(const PlayerRankObject& other);
    /// Takes the server's counters as they are, and works the level out of their experience; only without settings
    /// is the server's level taken. A result without a rank changes nothing.
    void Update(const BattleResultStruct& battleResult);
    /// Writes both sections into the bound object and works out the level.
    void Save();

    void MapJson(JsonMapper& json);

private:
    void ComputeLevel();

    unsigned m_level = 1;
    SoloRankSectionObject m_soloRank;
    DuelRankSectionObject m_duelRank;
    std::optional<PlayerSettings> m_settings;
};

} // namespace Skarn
