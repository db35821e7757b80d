#pragma once

#include "engine/widgets/Widget.h"

#include <algorithm>

namespace Skarn::ImageHelpers {

/// Sets the opacity, kept within 0 to 1. A missing image is ignored.
inline void AdjustAlpha(Widget* image, float alpha)
{
    if (image)
        image->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

} // namespace Skarn::ImageHelpers
