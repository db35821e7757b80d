/*
 * Numbers the fragment kinds from 0 so that they can index an array of counts, and derives the
 * array's size from the last one.
 */
#pragma once

#include "core/helpers/EnumHelpers.h"

namespace Skarn {

/// The kinds of fragment; each is also the index of its count.
enum class FragmentsType {
    ChevsFr,
    SummsFr,
    FallenFr,
    DefendersFr,
    EternalsFr,
    MagesFr,
    ElvesFr,
    JinnFr,
    SamuraisFr,
    ZaruzediFr,
    ElemsFr,
    TitansFr,
    OrcsFr,
    RidersFr,
    MechsFr,
    BeastsFr,
    ValkyriesFr,
    ShadowsFr,
    PromobotFr,
};
// Has to list the same enumerators as the enum above.
SKARN_ENUM_NAMES(FragmentsType, ChevsFr, SummsFr, FallenFr, DefendersFr, EternalsFr, MagesFr, ElvesFr, JinnFr,
    SamuraisFr, ZaruzediFr, ElemsFr, TitansFr, OrcsFr, RidersFr, MechsFr, BeastsFr, ValkyriesFr, ShadowsFr, PromobotFr);

// `PromobotFr` is 18, which gives 19. A kind added after it must take its place here.
inline constexpr std::size_t FragmentsTypeCount = static_cast<std::size_t>(FragmentsType::PromobotFr) + 1;

} // namespace Skarn
