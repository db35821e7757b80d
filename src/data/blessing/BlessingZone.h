#pragma once

#include "core/helpers/JsonMapper.h"

namespace Skarn {

enum class EZoneType { Unknown = -1, Regular = 1, Miss = 2, Bless = 3 };
SKARN_ENUM_NAMES(EZoneType, Unknown, Regular, Miss, Bless);

/// One zone of the blessing gauge, and what a tap in it adds.
struct BlessingZone {
    EZoneType Type = EZoneType::Regular;
    float Width = 0;
    float Value = 1;
    float EnergyAdd = 0.5f;
    float DamageAdd = 0.2f;

    bool operator==(const BlessingZone&) const = default;
    bool IsValid() const { return Width > 0 && Value > 0; }
    void MapJson(JsonMapper& json);
};

/// A zone while a designer edits it. It remembers its last accepted width, and widths have two decimals.
class BlessingZoneWrapper {
public:
    EZoneType Type = EZoneType::Unknown;
    float Value = 0;
    float EnergyAdd = 0.5f;
    float DamageAdd = 0.1f;
    /// Keeps its width when others change.
    bool IsFixed = false;
    /// May be resized to keep the sum of the widths.
    bool IsClamped = false;

    float Width() const { return m_width; }
    void SetWidth(float width);
    bool IsChanged() const { return m_prevValue != m_width; }
    /// Accepts the width; a zone that is fixed and clamped returns to the one it first had.
    void Apply();

    BlessingZone ToZone() const { return {Type, m_width, Value, EnergyAdd, DamageAdd}; }
    std::string ToString() const;

private:
    float m_width = 0;
    float m_prevValue = -1;
};

/// Keeps the widths of edited zones within the gauge.
namespace BlessingZonesValidator {

inline constexpr float MaxWidthSum = 1;

void Validate(std::vector<BlessingZoneWrapper>& zones);
void ClampZones(std::vector<BlessingZoneWrapper>& zones);

} // namespace BlessingZonesValidator
} // namespace Skarn
