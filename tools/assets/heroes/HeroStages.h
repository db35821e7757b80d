#pragma once

#include "pipeline/Stage.h"

namespace Skarn {

/// The model and designer record of every form of every fighter, the boosters and the stand.
Stage ModelStage();

/// The portrait and the full-figure picture of every form, and the pictures of the boosters.
Stage PortraitStage();

} // namespace Skarn
