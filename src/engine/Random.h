#pragma once

/// The random source of the current Engine, which a test can seed.
namespace Skarn::Random {

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);

/// Between `min` and `max`.
float Range(float min, float max);

/// Between 0 and 1.
float Value();

} // namespace Skarn::Random
