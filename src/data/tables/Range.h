#pragma once

namespace Skarn {

/// Whole numbers from `min` to `max`, both included.
struct Range {
    int min = 0;
    int max = 0;
};

} // namespace Skarn
