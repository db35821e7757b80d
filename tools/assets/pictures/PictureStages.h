#pragma once

#include "pipeline/Stage.h"

namespace Skarn {

/// Ships the interface glyphs as they are written.
Stage GlyphStage();

/// Paints the sets of `art/pictures.json`: icons, gear, skills, classes, chests, ranks, avatars and flags.
Stage PictureStage();

/// Paints the backgrounds of menus and stages.
Stage BackgroundStage();

} // namespace Skarn
