#pragma once

#include "pipeline/Stage.h"

namespace Skarn {

/// Ships the hand-written interface icons.
Stage IconStage();

} // namespace Skarn
