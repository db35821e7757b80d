#pragma once

#include "pictures/Drawing.h"

#include <QImage>

namespace Skarn {

/// Paints a drawing at its own width and height. Each element at its top is a layer, painted with the finish (relief,
/// outline, shadow, glow, ...) that its `data-` attributes, or those of the drawing, ask for.
QImage PaintDrawing(const DrawingNode& drawing);

} // namespace Skarn
