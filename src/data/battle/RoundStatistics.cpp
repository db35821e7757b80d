/*
 * Maps the figures of simulated battles and keeps each side's blessing outcome. RoundSimItem
 * passes its work on to two RoundSimData, which can be filled by setters, by Deserialize, which
 * accepts missing parts, or by MapJson.
 */
#include "data/battle/RoundStatistics.h"

#include "core/helpers/DictionaryHelpers.h"
#include "core/helpers/MathHelpers.h"

namespace Skarn {
namespace {

constexpr float MinGain = 1;
constexpr float MaxGain = 2;
constexpr int GainDecimals = 1;

} // namespace

void DamageStats::MapJson(JsonMapper& json)
{
    json("HPDamage", HPDamage);
    json("ArmorDamage", ArmorDamage);
    json("DmgCut", DmgCut);
}

void FloatStat::MapJson(JsonMapper& json)
{
    json("Value", Value);
    json("MaxValue", MaxValue);
}

void AvgCounter::MapJson(JsonMapper& json)
{
    json("avg", Average);
    json("max", Max);
    json("min", Min);
}

void RoundSimData::SetGain(float gain)
{
    // Both bounds have one decimal, so rounding after the clamp cannot leave the range. 2.7 gives
    // 2, 0.3 gives 1, and 1.25, an exact tie, goes to the even 1.2.
    m_blessGain = MathHelpers::RoundHalfEven(MathHelpers::Clamp(gain, MinGain, MaxGain), GainDecimals);
}

RoundSimData& RoundSimData::Set(float gain, bool skill)
{
    SetGain(gain);
    SetSkill(skill);
    return *this;
}

void RoundSimData::Deserialize(const Json& source)
{
    using namespace DictionaryHelpers;
    // A map without "sim_gn" sets the gain to 1 instead of keeping the old one.
    if (source.is_object())
        Set(GetFloatValue(source, "sim_gn", MinGain), GetBoolValue(source, "sim_sk"));
}

void RoundSimData::MapJson(JsonMapper& json)
{
    json("sim_gn", m_blessGain);
    json("sim_sk", m_skillEnabled);
    // The mapper fills the field directly, past SetGain, so the rounding is repeated here.
    if (json.IsReading())
        m_blessGain = MathHelpers::RoundHalfEven(m_blessGain, GainDecimals);
}

RoundSimItem& RoundSimItem::SetA(float gain, bool skill)
{
    TeamAData.Set(gain, skill);
    return *this;
}

RoundSimItem& RoundSimItem::SetB(float gain, bool skill)
{
    TeamBData.Set(gain, skill);
    return *this;
}

void RoundSimItem::Deserialize(const Json& source)
{
    // A side that is absent keeps its values.
    if (const Json* teamA = FindMember(source, "tad"))
        TeamAData.Deserialize(*teamA);
    if (const Json* teamB = FindMember(source, "tbd"))
        TeamBData.Deserialize(*teamB);
}

void RoundSimItem::MapJson(JsonMapper& json)
{
    json("tad", TeamAData);
    json("tbd", TeamBData);
}

} // namespace Skarn
