/*
 * Keeps win, loss and XP counters in memory and moves them to and from a bound database object.
 * Counting and battle results change only the members; `Save` has to follow for the bound object
 * to get them. The virtual `MapJson` decides which keys travel, so the shared read and save code
 * also covers the solo level.
 */
#include "data/player/RankSectionObject.h"

#include "core/helpers/MathHelpers.h"
#include "data/DBFields.h"

namespace Skarn {

void RankSectionObject::Update(const DatabaseObject& dbo)
{
    // Reads before binding, so when this throws the former binding stays.
    ReadJson(dbo.Values(), *this);
    m_dbo = dbo;
}

void RankSectionObject::AddXP(int xp)
{
    XP = MathHelpers::SaturatingAdd(XP, xp);
}

void RankSectionObject::Reset()
{
    if (m_dbo)
        ReadJson(m_dbo->Values(), *this);
    else
        ResetValues();
}

void RankSectionObject::Save()
{
    if (!m_dbo)
        return;
    const Json values = ToJSON();
    for (const auto& entry : values.items())
        m_dbo->Set(entry.key(), entry.value());
}

void RankSectionObject::MapJson(JsonMapper& json)
{
    json(DBFields::XP, XP);
    json(DBFields::WINS, Wins);
    json(DBFields::LOSS, Loss);
}

void RankSectionObject::ResetValues()
{
    XP = 0;
    Wins = 0;
    Loss = 0;
}

void SoloRankSectionObject::Update(const BattleRankStruct& data)
{
    XP = data.SoloRank.XP;
    Wins = data.SoloRank.Wins;
    Loss = data.SoloRank.Loss;
    Level = data.SoloRank.Level;
}

void SoloRankSectionObject::Win()
{
    // The qualified call counts the win in the base; `BattleWin` then raises the level, so one win
    // takes 4 wins at level 5 to 5 wins at level 6.
    RankSectionObject::Win();
    BattleWin();
}

void SoloRankSectionObject::MapJson(JsonMapper& json)
{
    RankSectionObject::MapJson(json);
    json(DBFields::LEVEL, Level);
}

void SoloRankSectionObject::ResetValues()
{
    RankSectionObject::ResetValues();
    // Levels start at 1, unlike the counters.
    Level = 1;
}

void DuelRankSectionObject::Update(const BattleRankStruct& data)
{
    XP = data.DuelRank.XP;
    Wins = data.DuelRank.Wins;
    Loss = data.DuelRank.Loss;
}

} // namespace Skarn
