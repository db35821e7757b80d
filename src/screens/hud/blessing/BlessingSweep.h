#pragma once

#include "data/blessing/BlessingDataProvider.h"

#include <cmath>

namespace Skarn {

/// How the arrow of either blessing panel follows the timing curve. One pass of the curve is one sweep of the gauge.
namespace BlessingSweep {

/// The ends of every gauge, whatever its width on the screen.
inline constexpr float LeftBorder = -1;
inline constexpr float RightBorder = 1;

/// The elapsed time, folded back and forth between 0 and the curve's length.
inline float CurveTime(const IBlessingProvider& blessing, float elapsedTime)
{
    const float length = blessing.Curve().Length();
    return length - std::abs(std::fmod(elapsedTime, 2 * length) - length);
}

inline float ArrowPos(const IBlessingProvider& blessing, float curveTime)
{
    const float fromBorder = (RightBorder - LeftBorder) * blessing.EvaluatePos(curveTime) * 0.5f;
    return curveTime <= blessing.Curve().Length() * 0.5f ? LeftBorder + fromBorder : RightBorder - fromBorder;
}

} // namespace BlessingSweep

} // namespace Skarn
