/*
 * Implements the checks, JSON forms and copying of the range types. The types share the fields of
 * MinMax and differ in their rules: MinMaxData starts as NaN, while MinMaxMeta starts at zero and
 * accepts (-1, -1).
 */
#include "data/stats/MinMax.h"

#include "core/helpers/Format.h"
#include "core/helpers/StringHelpers.h"

#include <cmath>

namespace Skarn {

bool MinMax::IsNaN() const
{
    return std::isnan(MinValue) || std::isnan(MaxValue);
}

void MinMax::MapJson(JsonMapper& json)
{
    json("abs", IsAbsolute);
    json("min", MinValue);
    json("max", MaxValue);
}

// NaN bounds make IsValid false, because no comparison with NaN holds. The flag becomes true
// through the default argument of the other constructor.
MinMaxData::MinMaxData()
    : MinMaxData(NAN, NAN)
{
}

MinMaxData::MinMaxData(float min, float max, bool absolute)
    : MinMax{absolute, min, max}
{
}

Json MinMaxData::Serialize() const
{
    return {{"min", MinValue}, {"max", MaxValue}};
}

void MinMaxData::Deserialize(const DatabaseObject& source)
{
    *this = {source.Get("min", MinValue), source.Get("max", MaxValue), source.Get("abs", IsAbsolute)};
}

void MinMaxData::Deserialize(const Json& map)
{
    // Returns true for a missing key too, so that an absent "min" does not keep "max" from being
    // read.
    const auto read = [&map]<typename T>(std::string_view key, Json::value_t type, T& member) {
        const Json* value = FindMember(map, key);
        if (value && value->type() == type)
            member = value->get<T>();
        return !value || value->type() == type;
    };
    // Whole numbers count as the wrong type: {"min": 1.5, "max": 2} sets MinValue to 1.5, then
    // stops and leaves MaxValue and the flag alone.
    if (read("min", Json::value_t::number_float, MinValue) && read("max", Json::value_t::number_float, MaxValue))
        read("abs", Json::value_t::boolean, IsAbsolute);
}

MinMaxMeta::MinMaxMeta(float minValue, float maxValue, bool isAbsolute)
    : MinMax{isAbsolute, minValue, maxValue}
{
}

MinMaxMeta::MinMaxMeta(const MinMax& other)
    : MinMax(other)
{
}

bool MinMaxMeta::IsValid() const
{
    if (MinValue == -1 && MaxValue == -1)
        return true;
    return !(MaxValue < 0 || MinValue < 0 || MinValue > MaxValue);
}

bool MinMaxMeta::IsRegularOrBoostedValueShouldBeExported() const
{
    // NaN needs its own test, since MinValue > MaxValue is false for it.
    if (IsNaN() || MinValue > MaxValue)
        return false;
    // A factor may be negative: (-0.2, 0.3) passes as a factor but not as an absolute range.
    return !IsZeroed() && (!IsAbsolute || MinValue >= 0);
}

std::string MinMaxMeta::GetStringForClass() const
{
    return Format(" new MinMaxData({0}f, {1}f, {2})", MinValue, MaxValue, IsAbsolute ? "true" : "false");
}

std::string MinMaxMeta::RepaceDelimeter(std::string_view text)
{
    return StringHelpers::Replace(text, ",", ".");
}

bool MinMaxObject::Set(const MinMax* data)
{
    // Data() hands out a reference to m_data, so a caller can pass the holder's own range back in.
    if (!data || data == &m_data)
        return false;
    m_data.Copy(*data);
    return true;
}

} // namespace Skarn
