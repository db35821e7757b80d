/*
 * Keeps the keys sorted by time and blends between the two that surround the requested time.
 */
#include "engine/Curve.h"

#include <algorithm>
#include <cmath>

namespace Skarn {

Curve::Curve(std::vector<CurveKey> keys)
    : m_keys(std::move(keys))
{
    // NaN has no place in an order and would break both the sort and the binary search in
    // Evaluate.
    std::erase_if(m_keys, [](const CurveKey& key) { return std::isnan(key.time); });
    std::ranges::stable_sort(m_keys, {}, &CurveKey::time);
}

Curve Curve::Linear(std::vector<CurveKey> keys)
{
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve.m_keys.size(); ++i) {
        CurveKey& left = curve.m_keys[i - 1];
        CurveKey& right = curve.m_keys[i];
        left.outTangent = right.inTangent = (right.value - left.value) / (right.time - left.time);
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0;
    // The first key later than time, so of several keys at one time the last given counts.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &CurveKey::time);
    if (next == m_keys.begin())
        return next->value;
    const CurveKey& left = *std::prev(next);
    if (next == m_keys.end() || !std::isfinite(left.outTangent) || !std::isfinite(next->inTangent))
        return left.value;

    const float span = next->time - left.time;
    const float t = (time - left.time) / span;
    const float u = 1 - t;
    // From (0, 0) to (2, 4) with both slopes 2, time 1 gives t = u = 0.5 and 0.25 * 2 + 0.25 * 6 =
    // 2.
    return u * u * ((1 + 2 * t) * left.value + t * span * left.outTangent)
        + t * t * ((1 + 2 * u) * next->value - u * span * next->inTangent);
}

} // namespace Skarn
