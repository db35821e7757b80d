/*
 * Holds one fighter's level and scan count and ties them to a database object. Changes stay in
 * memory until `Commit` writes them.
 */
#include "data/records/FighterUpgradeData.h"

#include "core/helpers/Format.h"

namespace Skarn {

FighterUpgradeData::FighterUpgradeData(int level, int scanCount)
    : Level(level)
    , ScanCount(scanCount)
{
}

void FighterUpgradeData::Deserialize(const DatabaseObject& source)
{
    // A separate record takes the values, so a failed read leaves both the old values and the old
    // binding.
    FighterUpgradeData read(1, 0);
    read.Merge(source);
    read.m_source = source;
    *this = std::move(read);
}

void FighterUpgradeData::Merge(const DatabaseObject& source)
{
    // Held back until the scan count is read too, so a throw there changes neither.
    const int level = source.Get(FIGHTER_LVL, Level);
    ScanCount = source.Get(FIGHTER_SCAN_COUNT, ScanCount);
    Level = level;
}

void FighterUpgradeData::Commit()
{
    if (!m_source)
        return;
    m_source->Set(FIGHTER_LVL, Level);
    m_source->Set(FIGHTER_SCAN_COUNT, ScanCount);
}

void FighterUpgradeData::Clear()
{
    // The level returns to 1, not 0, and the binding stays.
    Reset();
    ScanCount = 0;
}

std::string FighterUpgradeData::ToString() const
{
    return Format("{{Level: {0}, ScanCount: {1}}}", Level, ScanCount);
}

void FighterUpgradeData::MapJson(JsonMapper& json)
{
    json(FIGHTER_LVL, Level);
    json(FIGHTER_SCAN_COUNT, ScanCount);
}

} // namespace Skarn
