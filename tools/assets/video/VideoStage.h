#pragma once

#include "pipeline/Stage.h"

namespace Skarn {

/// Films the emblem and the title over the menu's background, and encodes that with the `ffmpeg` program.
Stage VideoStage();

} // namespace Skarn
