/*
 * Reads the mini-game's settings and judges whether they can be played. The constructor parses the
 * curve and zone texts once and the getters serve the results. IsPlayable and ToRawData work
 * through those getters, so they see an overridden endurance and speed.
 */
#include "data/blessing/BlessingDataProvider.h"

#include "core/helpers/Format.h"
#include "core/helpers/ListHelpers.h"
#include "engine/Log.h"

#include <cmath>

namespace Skarn {

void BlessingRawData::MapJson(JsonMapper& json)
{
    json("curve", Curve);
    json("zones", Zones);
    json("speed", Speed);
    json("endurance", Endurance);
    json("min_damage_increase", MinDamageIncrease);
    json("max_damage_increase", MaxDamageIncrease);
    json("max_energy", MaxEnergy);
    json("scale_move_count", ScaleMoveCount);
}

bool IBlessingProvider::IsPlayable() const
{
    // The arrow sweeps the gauge once for each pass of the curve, so a curve without length never turns it, and the
    // game would neither count down nor end.
    const std::vector<BlessingZone> zones = Zones();
    // A Speed of 0 makes this infinite or NaN, which the isfinite test below turns down. Length 2
    // at speed 0.5 is 4 seconds a sweep, and a ScaleMoveCount of 3 makes a game of 12.
    const float sweepSeconds = Curve().Length() / Speed();
    const float gameSeconds = sweepSeconds * ScaleMoveCount();
    return Curve().IsValid() && Curve().Frames().size() >= 2 && !zones.empty() && ListHelpers::IsValid(zones)
        && Speed() > 0 && std::isfinite(sweepSeconds) && sweepSeconds > 0 && std::isfinite(gameSeconds)
        && gameSeconds > 0;
}

BlessingRawData IBlessingProvider::ToRawData() const
{
    // Filled by position, so the order must follow the fields of BlessingRawData.
    return {Curve().ToJSON(), ToJsonText(Zones()), Speed(), Endurance(), MinDamageIncrease(), MaxDamageIncrease(),
        MaxEnergy(), ScaleMoveCount()};
}

BlessingDataProvider::BlessingDataProvider(const BlessingRawData& data)
    : m_data(data)
    , m_curve(data.Curve)
    , m_zones(FromJsonText<std::vector<BlessingZone>>(data.Zones))
{
}

void BlessingDataProvider::TryOverrideEndurance(int endurance)
{
    const auto wanted = static_cast<float>(endurance);
    if (m_data.Endurance < wanted) {
        // Speed goes first, as it needs the old endurance. Their product stays the same: endurance
        // 10 at speed 2 becomes 20 at speed 1.
        m_data.Speed = m_data.Endurance * m_data.Speed / wanted;
        m_data.Endurance = wanted;
    } else {
        Log::Warning(Format("OverridenEndurance > 0 but its value {0} < {1}", endurance, m_data.Endurance));
    }
}

} // namespace Skarn
