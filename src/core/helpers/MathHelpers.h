#pragma once

#include <cmath>
#include <limits>

namespace Skarn::MathHelpers {

/// Unlike `std::clamp`, this is defined when min > max: values below min give min, all others max.
template <typename T>
constexpr T Clamp(T value, T min, T max)
{
    if (value < min)
        return min;
    return value <= max ? value : max;
}

/// The nearest whole number, halves to the even neighbour.
inline double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

/// The same to a number of decimals.
inline float RoundHalfEven(float value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(RoundHalfEven(static_cast<double>(value) * scale) / scale);
}

/// Halves to even. Values beyond the range give its nearest end, and NaN gives 0.
inline int RoundToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(RoundHalfEven(value), Limits::min(), Limits::max()));
}

/// A sum that stops at the ends of the range, for counts that come from outside.
inline int SaturatingAdd(int a, double b)
{
    return RoundToInt(a + b);
}

} // namespace Skarn::MathHelpers
