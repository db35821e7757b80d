/*
 * Turns experience into levels and back with a table of thresholds, and holds the experience gains
 * for solo and duel. Every object starts from the built-in values, and Update or MapJson then
 * replaces what the data provides. Each replacement table goes through TakeTable, which refuses an
 * empty one, because GetLevel and HighestThreshold dereference an entry without checking.
 */
#include "data/player/PlayerSettings.h"

#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"
#include "data/DBFields.h"
#include "engine/Log.h"

namespace Skarn {
namespace {

namespace DefaultXPData {

constexpr PlayerSettings::XPGainObject SoloGain{20, 120};
constexpr PlayerSettings::XPGainObject DuelGain{50, 300};
// Total experience at which each level starts: index 0 is level 1, and the 30th entry makes 50000
// the start of level 30.
constexpr std::array Thresholds = {0, 500, 1100, 1800, 2700, 3700, 4700, 5900, 7100, 8500, 9900, 11400, 13000, 14700,
    16400, 18200, 20100, 22000, 24000, 26100, 28200, 30400, 32600, 34900, 37300, 39700, 42200, 44800, 47400, 50000};

PlayerSettings::XPTableMap XPTable()
{
    PlayerSettings::XPTableMap table;
    for (unsigned level = 1; level <= Thresholds.size(); ++level)
        table[level] = Thresholds[level - 1];
    return table;
}

} // namespace DefaultXPData

PlayerSettings::XPTableMap ReadTable(const Json& rows)
{
    PlayerSettings::XPTableMap table;
    for (const Json& element : rows) {
        if (!element.is_object())
            continue;
        const DatabaseObject row(element);
        // A row without a level is taken as level 0, so two such rows also count as a duplicate.
        if (!table.emplace(row.Get(DBFields::LEVEL, 0u), row.Get(DBFields::XP, 0)).second)
            throw CodecError("A level occurs twice");
    }
    return table;
}

} // namespace

void PlayerSettings::XPGainObject::MapJson(JsonMapper& json)
{
    json("round_win", RoundWin);
    json("battle_win", BattleWin);
}

PlayerSettings::PlayerSettings()
    : m_xpTable(DefaultXPData::XPTable())
    , m_soloGain(DefaultXPData::SoloGain)
    , m_duelGain(DefaultXPData::DuelGain)
{
}

PlayerSettings::PlayerSettings(const DatabaseObject& dbo)
    : PlayerSettings()
{
    Update(dbo);
}

unsigned PlayerSettings::GetLevel(int xp) const
{
    if (xp <= 0)
        return 1;
    if (xp >= HighestThreshold())
        return MaxLevel();

    // The last level whose threshold is met wins: for 1300, the default 500 and 1100 are met and
    // 1800 is not, which gives level 3.
    unsigned reached = m_xpTable.begin()->first;
    for (const auto& [level, threshold] : m_xpTable) {
        if (threshold <= xp)
            reached = level;
    }
    return reached;
}

int PlayerSettings::GetPrevXP(unsigned level) const
{
    // Levels outside the table are clamped to its ends, and a gap inside it gives 0.
    const auto entry = m_xpTable.find(MathHelpers::Clamp(level, 1u, MaxLevel()));
    return entry != m_xpTable.end() ? entry->second : 0;
}

int PlayerSettings::GetNextXP(unsigned level) const
{
    // The top level has no successor and gives its own threshold: level 2 gives 1100, level 30
    // gives 50000.
    return GetPrevXP(level < MaxLevel() ? level + 1 : level);
}

void PlayerSettings::Update(const DatabaseObject& dbo)
{
    try {
        if (const Json* rows = dbo.GetArray("xp_table"))
            TakeTable(ReadTable(*rows));

        // Without "xp_gain" an empty object stands in, so both lookups find nothing and the gains
        // stay.
        const DatabaseObject gains = dbo.GetObject("xp_gain").value_or(DatabaseObject());
        if (const Json* solo = gains.GetValue("solo"))
            m_soloGain = FromJson<XPGainObject>(*solo);
        if (const Json* duel = gains.GetValue("duel"))
            m_duelGain = FromJson<XPGainObject>(*duel);
    } catch (const CodecError& error) {
        Log::Error(Format("[PlayerSettings::Update] {0}", error.what()));
        // After an error the built-in table applies, not the one held before.
        m_xpTable = DefaultXPData::XPTable();
    }
}

void PlayerSettings::MapJson(JsonMapper& json)
{
    XPTableMap table = m_xpTable;
    json("xp_table", table);
    json("solo", m_soloGain);
    json("duel", m_duelGain);
    if (json.IsReading())
        TakeTable(std::move(table));
}

int PlayerSettings::HighestThreshold() const
{
    // The maximum is searched by threshold, as nothing requires a received table to rise with the
    // level.
    return std::ranges::max_element(m_xpTable, {}, &XPTableMap::value_type::second)->second;
}

void PlayerSettings::TakeTable(XPTableMap table)
{
    if (!table.empty())
        m_xpTable = std::move(table);
}

} // namespace Skarn
