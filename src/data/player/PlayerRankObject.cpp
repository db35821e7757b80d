/*
 * Combines the experience of the solo and duel sections into one level. SetObject, Reset and Save
 * work the level out after both sections are done, because ComputeLevel reads the experience of
 * both. MapJson and the Update from another rank take the level as given.
 */
#include "data/player/PlayerRankObject.h"

#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"
#include "data/DBFields.h"
#include "engine/Log.h"

namespace Skarn {

int PlayerRankObject::TotalXP() const
{
    return MathHelpers::SaturatingAdd(m_soloRank.XP, m_duelRank.XP);
}

int PlayerRankObject::XPOnLevel() const
{
    // With the default table, 1300 experience is level 3, which starts at 1100, so 200 is shown as
    // progress.
    return MathHelpers::SaturatingAdd(TotalXP(), -static_cast<double>(PrevXP()));
}

void PlayerRankObject::SetObject(DatabaseObject dbo)
{
    DatabaseObject rank = dbo.GetOrCreateObject(DBFields::RANK);
    // The work is done on a copy, so an exception in the second section cannot leave the first one
    // changed with an old level.
    PlayerRankObject next = *this;
    next.m_soloRank.Update(rank.GetOrCreateObject(DBFields::SOLO_RANK));
    next.m_duelRank.Update(rank.GetOrCreateObject(DBFields::DUEL_RANK));
    next.ComputeLevel();
    *this = std::move(next);
}

void PlayerRankObject::Reset()
{
    try {
        PlayerRankObject next = *this;
        next.m_soloRank.Reset();
        next.m_duelRank.Reset();
        next.ComputeLevel();
        *this = std::move(next);
    } catch (const CodecError& error) {
        Log::Error(Format("[PlayerRankObject::Reset] {0}", error.what()));
    }
}

void PlayerRankObject::Update(const PlayerRankObject& other)
{
    // The settings are not taken over, so this object keeps its own thresholds.
    m_level = other.m_level;
    m_soloRank.Update(other.m_soloRank);
    m_duelRank.Update(other.m_duelRank);
}

void PlayerRankObject::Update(const BattleResultStruct& battleResult)
{
    if (!battleResult.rank)
        return;
    m_soloRank.Update(*battleResult.rank);
    m_duelRank.Update(*battleResult.rank);
    // With the rank table, the level follows the experience, as it does when the player database is read again.
    if (m_settings)
        ComputeLevel();
    else
        m_level = battleResult.rank->Level;
}

void PlayerRankObject::Save()
{
    m_soloRank.Save();
    m_duelRank.Save();
    ComputeLevel();
}

void PlayerRankObject::MapJson(JsonMapper& json)
{
    json(DBFields::LEVEL, m_level);
    json(DBFields::SOLO_RANK, m_soloRank);
    json(DBFields::DUEL_RANK, m_duelRank);
}

void PlayerRankObject::ComputeLevel()
{
    m_level = m_settings ? m_settings->GetLevel(TotalXP()) : 1;
}

} // namespace Skarn
