/*
 * Fits the widths of edited blessing zones into a gauge of width 1. Validate passes lists of two
 * or more zones to ClampZones, which subtracts the fixed widths and fits the others into the rest.
 * Shrink tells edited zones from untouched ones by comparing the current width with the last
 * accepted one, so zones that are not fixed must be applied only after it has run.
 */
#include "data/blessing/BlessingZone.h"

#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"

#include <algorithm>

namespace Skarn {
namespace {

constexpr int WidthDecimals = 2;
constexpr int ShareDecimals = 3;

float ClampWidth(float width)
{
    return MathHelpers::Clamp(width, 0.0f, BlessingZonesValidator::MaxWidthSum);
}

bool CanGiveWay(const BlessingZoneWrapper& zone)
{
    return !zone.IsChanged() && zone.Width() > 0 && !zone.IsFixed;
}

void Shrink(std::vector<BlessingZoneWrapper>& zones, float free, float taken)
{
    const auto count = std::ranges::count_if(zones, CanGiveWay);
    // With 0.4 fixed, 0.6 is free. Widths of 0.3 (just edited), 0.2 and 0.2 take 0.7, so the two
    // untouched zones give up 0.05 each and end at 0.15. No candidates means no share, which
    // avoids a division by zero.
    const float share = count > 0 ? (taken - free) / static_cast<float>(count) : 0;
    for (BlessingZoneWrapper& zone : zones) {
        if (!zone.IsClamped)
            continue;
        if (CanGiveWay(zone))
            zone.SetWidth(MathHelpers::RoundHalfEven(ClampWidth(zone.Width() - share), ShareDecimals));
        if (zone.IsChanged() && zone.Width() > free)
            zone.SetWidth(free);
    }
}

} // namespace

void BlessingZone::MapJson(JsonMapper& json)
{
    json.IgnoreCase();
    json("type", Type);
    json("width", Width);
    json("value", Value);
    json("EnergyAdd", EnergyAdd);
    json("DamageAdd", DamageAdd);
}

void BlessingZoneWrapper::SetWidth(float width)
{
    m_width = MathHelpers::RoundHalfEven(width, WidthDecimals);
}

void BlessingZoneWrapper::Apply()
{
    // A negative value means that no width was accepted yet, so a fixed zone records its width
    // once and then holds to it.
    if (!IsFixed || m_prevValue < 0)
        m_prevValue = m_width;
    if (IsFixed && IsClamped)
        m_width = ClampWidth(m_prevValue);
}

std::string BlessingZoneWrapper::ToString() const
{
    return Format("{0}_x{1:F2}_w:{2:F2}", Type, Value, m_width);
}

void BlessingZonesValidator::Validate(std::vector<BlessingZoneWrapper>& zones)
{
    if (zones.size() >= 2)
        ClampZones(zones);
}

void BlessingZonesValidator::ClampZones(std::vector<BlessingZoneWrapper>& zones)
{
    float fixed = 0;
    float taken = 0;
    for (BlessingZoneWrapper& zone : zones) {
        // Apply can put back a fixed zone's width, so it runs before that width is summed.
        if (zone.IsFixed)
            zone.Apply();
        (zone.IsFixed ? fixed : taken) += zone.Width();
    }

    const float free = ClampWidth(MaxWidthSum - fixed);
    if (free < taken)
        Shrink(zones, free, taken);
    else if (!zones.empty() && zones.back().IsClamped)
        zones.back().SetWidth((free - taken) + zones.back().Width());

    for (BlessingZoneWrapper& zone : zones) {
        if (!zone.IsFixed)
            zone.Apply();
    }
}

} // namespace Skarn
