/*
 * Reads, checks and evaluates a curve made of keys with tangents. Evaluate picks the two
 * neighbouring keys around a time and blends their values and slopes with cubic Hermite weights.
 * It searches in list order and nothing here sorts the keys, so they must come in ascending time.
 */
#include "data/blessing/LocalCurve.h"

#include "core/helpers/ListHelpers.h"

namespace Skarn {

bool KeyFrame::IsValid() const
{
    const std::array values = {Time, Value, InTangent, OutTangent, InWeight, OutWeight};
    return std::ranges::none_of(values, [](float value) { return std::isnan(value); });
}

void KeyFrame::MapJson(JsonMapper& json)
{
    json("time", Time);
    json("value", Value);
    json("tangent_in", InTangent);
    json("tangent_out", OutTangent);
    json("weight_in", InWeight);
    json("weight_out", OutWeight);
}

LocalCurve::LocalCurve(std::vector<KeyFrame> frames)
    : m_frames(std::move(frames))
{
}

LocalCurve::LocalCurve(std::string_view json)
{
    const Json keys = ParseJson(json);
    JsonMapper::Expect(keys, Json::value_t::array);
    ReadJson(keys, m_frames);
}

float LocalCurve::Length() const
{
    // minmax must not be given an empty range.
    if (m_frames.empty())
        return 0;
    const auto [first, last] = std::ranges::minmax(m_frames, {}, &KeyFrame::Time);
    return last.Time - first.Time;
}

// The server judges taps on this curve: keep the order of the operations.
float LocalCurve::Evaluate(float time) const
{
    if (m_frames.size() < 2)
        return m_frames.empty() ? 0 : m_frames.front().Value;

    // The first and last keys are left out of the test, so a segment is found for any time: before
    // the first key it is the first segment, after the last key the last one.
    const auto next =
        std::find_if(m_frames.begin() + 1, m_frames.end() - 1, [time](const KeyFrame& key) { return key.Time > time; });
    const KeyFrame& from = *(next - 1);
    const KeyFrame& to = *next;

    constexpr float shortestSegment = 1e-5f;
    const float dt = to.Time - from.Time;
    const float u = std::abs(dt) < shortestSegment ? from.Time : (time - from.Time) / dt;
    const float u2 = u * u;
    const float u3 = u * u2;
    // The weights at u = 0.5 are h00 = h01 = 0.5, h10 = 0.125 and h11 = -0.125. Tangents are
    // slopes per unit of time, so they are scaled by dt to match u.
    const float h00 = (u3 + u3 - u2 * 3) + 1;
    const float h10 = u + (u3 - (u2 + u2));
    const float h11 = u3 - u2;
    const float h01 = u2 * 3 - (u3 + u3);
    return h01 * to.Value + (h11 * (dt * to.InTangent) + (h10 * (from.OutTangent * dt) + h00 * from.Value));
}

bool LocalCurve::IsValid() const
{
    return !m_frames.empty() && ListHelpers::IsValid(m_frames);
}

} // namespace Skarn
