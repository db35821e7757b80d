#pragma once

#include "core/helpers/JsonMapper.h"
#include "platform/backend/DatabaseObject.h"

namespace Skarn {

/// Two bounds that are either plain numbers or factors of something else.
struct MinMax {
    bool IsAbsolute = false;
    float MinValue = 0;
    float MaxValue = 0;

    bool operator==(const MinMax&) const = default;
    bool IsNaN() const;
    void MapJson(JsonMapper& json);
};

/// The range of records exchanged with the game server. A new one holds "no value" and is not valid.
struct MinMaxData : MinMax {
    MinMaxData();
    MinMaxData(float min, float max, bool absolute = true);

    static MinMaxData Dummy() { return {}; }
    static MinMaxData Zero() { return {0, 0}; }
    static MinMaxData One() { return {1, 1}; }
    static MinMaxData MinusOne() { return {-1, -1}; }

    bool IsValid() const { return MinValue <= MaxValue; }
    void Reset() { *this = {}; }
    void Copy(const MinMax& other) { MinMax::operator=(other); }

    /// The bounds alone, without the flag.
    Json Serialize() const;
    /// Missing keys keep their values; throws `CodecError` on one that does not convert.
    void Deserialize(const DatabaseObject& source);
    /// Reads "min", "max" and "abs" in turn and stops, without an error, at the first of the wrong type.
    void Deserialize(const Json& map);
};

/// The range of the content tables.
struct MinMaxMeta : MinMax {
    MinMaxMeta() = default;
    MinMaxMeta(float minValue, float maxValue, bool isAbsolute);
    explicit MinMaxMeta(const MinMax& other);

    /// (-1, -1) stands for "not used" and is valid.
    bool IsValid() const;
    bool IsZeroed() const { return MinValue == 0 && MaxValue == 0; }
    bool IsRegularOrBoostedValueShouldBeExported() const;
    /// The range as source text, for content export.
    std::string GetStringForClass() const;
    static std::string RepaceDelimeter(std::string_view text);
};

/// Owns one range and copies others into it.
class MinMaxObject {
public:
    const MinMaxData& Data() const { return m_data; }
    float Min() const { return m_data.MinValue; }
    float Max() const { return m_data.MaxValue; }
    void SetMin(float value) { m_data.MinValue = value; }
    void SetMax(float value) { m_data.MaxValue = value; }
    /// False for no range and for the holder's own.
    bool Set(const MinMax* data);
    bool IsValid() const { return m_data.IsValid(); }

private:
    MinMaxData m_data;
};

/// The chance of a critical hit and what it adds.
struct CritMeta {
    float Chance = 0;
    float Gain = 0;

    bool operator==(const CritMeta&) const = default;
    bool IsValid() const { return !(Chance < 0 || Gain < 0); }
};

} // namespace Skarn
