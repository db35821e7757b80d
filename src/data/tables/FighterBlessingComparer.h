#pragma once

#include "data/tables/FightersBlessing.h"

namespace Skarn {

/// Takes blessing items for equal when they are of the very same fighter id, whatever their values.
struct FighterBlessingComparer {
    bool operator()(const FighterBlessingItem& a, const FighterBlessingItem& b) const
    {
        return a.FighterId() == b.FighterId();
    }
};

} // namespace Skarn
