#pragma once

#include <vector>

namespace Skarn {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes on the key's left and right; an infinite one makes a step.
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic Hermite curve through keyframes, constant before the first and after the last.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    /// Straight lines from key to key; the given tangents are ignored.
    static Curve Linear(std::vector<CurveKey> keys);

    const std::vector<CurveKey>& Keys() const { return m_keys; }
    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> m_keys;
};

} // namespace Skarn
