/*
 * Draws every number from the current Engine's generator, so one must exist.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace Skarn::Random {

int Range(int min, int max)
{
    // The distribution includes both its bounds, hence max - 1; an empty range draws nothing.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Engine::Current().RandomSource());
}

float Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Value()
{
    return std::uniform_real_distribution(0.0f, 1.0f)(Engine::Current().RandomSource());
}

} // namespace Skarn::Random
