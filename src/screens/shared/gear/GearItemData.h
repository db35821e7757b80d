#pragma once

#include "data/tables/GearTypes.h"

#include <string>

namespace Skarn {

/// A gear piece as the screens show it.
struct GearItemData {
    /// A piece with its type and rarity from the gear table; by default without ownership data.
    static GearItemData Of(const std::string& gearId, int count = -1, int used = -1);

    int Available() const { return Count - Used; }

    std::string Id{};
    Skarn::GearType GearType = Skarn::GearType::Undefined;
    Skarn::RarityType RarityType = Skarn::RarityType::Undefined;
    /// Pieces owned, and pieces fitted to heroes; both -1 when that is not known.
    int Count = -1;
    int Used = -1;
};

/// One gear slot of a hero.
struct GearSlotData {
    int SlotId = 0;
    std::string CharId{};
    /// Empty when the slot is free.
    std::string GearId{};
    /// One of GearTypes.
    std::string GearType{};
    /// Coins.
    unsigned RemoveCost = 0;
};

} // namespace Skarn
