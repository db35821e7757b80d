#pragma once

#include "data/tables/GearTypes.h"

#include <QColor>

namespace Skarn {

class TableRow;

/// One gear piece. Its icons are picture keys.
struct GearModelInfo {
    std::string id;
    GearType gearType = GearType::Undefined;
    RarityType rarityType = RarityType::Undefined;
    std::string name;
    std::string cardIcon;
    std::string gearIcon;
};

struct RarityInfo {
    RarityType rarityType = RarityType::Undefined;
    std::string rarityId;
    std::string gearTerm;
    QColor color;
};

/// One gear type, with the icon of its empty slot.
struct GearInfo {
    std::string gearId;
    GearType gearType = GearType::Undefined;
    std::string icon;
};

/// The gear table. A miss gives "Unknown", black, `Undefined` or an empty picture key.
struct GearsSettings {
    std::vector<GearModelInfo> gears;
    std::vector<RarityInfo> rarityInfos;
    std::vector<GearInfo> gearInfos;

    static GearsSettings Read(const TableRow& table);

    std::vector<std::string> GearIds() const;
    const GearModelInfo* Find(const std::string& gearId) const;

    std::string GetGearIcon(const std::string& gearId) const;
    GearType GetGearTypeByGearId(const std::string& gearId) const;
    RarityType GetRarityType(const std::string& gearId) const;
    /// The same piece one rarity higher; empty when there is none.
    std::string GetReforgedGearId(const std::string& gearId) const;
    std::string GetGearNameInfo(const std::string& gearId) const;
    std::string GetGearIndicatorInfo(const std::string& gearId) const;
    std::string GetGearDescriptionInfo(const std::string& gearId) const;

    QColor GetRarityColor(RarityType rarity) const;
    std::string GetRarityId(RarityType rarity) const;
    std::string GetRarityNameByRarityType(RarityType rarity) const;

    std::string GetGearIcon(GearType type) const;
    GearType GetGearTypeByGearTypeId(const std::string& gearTypeId) const;
};

} // namespace Skarn
