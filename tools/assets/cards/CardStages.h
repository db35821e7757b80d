#pragma once

#include "pipeline/Stage.h"

namespace Skarn {

/// The card fronts and the flyer, which are both pictures and tracking targets.
Stage CardStage();

/// The backs, the printable sheets and the table views.
Stage PrintStage();

} // namespace Skarn
