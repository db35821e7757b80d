#pragma once

#include "core/helpers/JsonMapper.h"

#include <cmath>

namespace Skarn {

/// One key of a timing curve. A new key is not valid.
struct KeyFrame {
    float Time = NAN;
    float Value = NAN;
    float InTangent = NAN;
    float OutTangent = NAN;
    float InWeight = NAN;
    float OutWeight = NAN;

    bool operator==(const KeyFrame&) const = default;
    bool IsValid() const;
    void MapJson(JsonMapper& json);
};

/// The timing curve of the blessing mini-game: cubic segments between keys, evaluated exactly as the server does.
class LocalCurve {
public:
    LocalCurve() = default;
    explicit LocalCurve(std::vector<KeyFrame> frames);
    /// From the JSON text of the key list. Throws `CodecError`.
    explicit LocalCurve(std::string_view json);

    const std::vector<KeyFrame>& Frames() const { return m_frames; }
    /// From the earliest key to the latest.
    float Length() const;
    /// Outside the keys, the nearest segment is extended. A single key gives its value, and no key 0.
    float Evaluate(float time) const;
    bool IsValid() const;
    std::string ToJSON() const { return ToJsonText(m_frames); }

private:
    std::vector<KeyFrame> m_frames;
};

} // namespace Skarn
