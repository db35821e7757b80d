#pragma once

#include "engine/widgets/ScrollView.h"

#include <optional>

namespace Skarn {

/// Puts a scroll view at a set position: vertically 1 is the top, horizontally 0 is the left.
struct ScrollEjector {
    void SetVerticalScrollPosition(std::optional<float> position = {}) const
    {
        if (scrollRect)
            scrollRect->ScrollTo(1 - position.value_or(verticalNormalizePosition));
    }

    void SetHorizontalScrollPosition() const
    {
        if (scrollRect)
            scrollRect->ScrollTo(horizontalNormalizePosition);
    }

    Weak<ScrollView> scrollRect;
    float verticalNormalizePosition = 1;
    float horizontalNormalizePosition = 0;
};

} // namespace Skarn
