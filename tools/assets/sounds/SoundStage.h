#pragma once

#include "pipeline/Stage.h"

namespace Skarn {

/// Synthesises the sounds and the music that `art/sounds.json` scores.
Stage SoundStage();

} // namespace Skarn
