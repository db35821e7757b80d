#pragma once

#include "core/helpers/JsonMapper.h"
#include "platform/backend/DatabaseObject.h"

#include <map>

namespace Skarn {

/// A fighter's level and how often its card has been scanned.
class FighterUpgradeData {
public:
    static constexpr const char* FIGHTER_LVL = "fighter_lvl";
    static constexpr const char* FIGHTER_SCAN_COUNT = "fighter_scan_count";

    int Level = 0;
    int ScanCount = 0;

    FighterUpgradeData() = default;
    FighterUpgradeData(int level, int scanCount);
    explicit FighterUpgradeData(const DatabaseObject& source) { Deserialize(source); }

    /// Binds the record to the object and reads it, with level 1 and no scans for what is missing.
    void Deserialize(const DatabaseObject& source);
    void Merge(const DatabaseObject& source);
    Json Serialize() const { return ToJson(*this); }
    /// Writes both values into the bound object, if there is one.
    void Commit();

    void Rise() { ++Level; }
    void Reset() { Level = 1; }
    void Clear();

    std::string ToString() const;
    void MapJson(JsonMapper& json);

private:
    std::optional<DatabaseObject> m_source;
};

using FighterUpgrades = std::map<std::string, FighterUpgradeData>;

/// Upgrade records by key.
template <typename T = FighterUpgradeData>
struct UpgradeData {
    std::map<std::string, T> Data;

    /// From a JSON text value that holds the map. Throws `CodecError`.
    static UpgradeData FromEmbedded(const Json& text)
    {
        return {FromJson<decltype(Data)>(JsonMapper::ParseEmbedded(text))};
    }

    /// Null when there is no such key.
    const T* operator[](const std::string& key) const { return Data.contains(key) ? &Data.at(key) : nullptr; }
    void MapJson(JsonMapper& json) { json("items", Data); }
};

} // namespace Skarn
