/*
 * Writes a fighter's numbers into six counters and remembers each raw value in m_shown, so that
 * the next Show can tell how far it moved.
 */
#include "screens/library/hero/HeroStats.h"

#include <cmath>

namespace Skarn {

/// Halves go to the even neighbour.
static std::string Rounded(float value)
{
    return std::to_string(std::lrint(value));
}

void HeroStats::Show(const FighterBaseData& data, bool withEffects)
{
    SetActive(data.Tier > 0);
    const auto show = [&](ParameterCounter& counter, float value, const std::string& prefix, const char* suffix) {
        // Recorded even without effects, so a later call with effects compares against the latest
        // values. A counter not shown before starts from 0.
        const float before = std::exchange(m_shown[&counter], value);
        if (withEffects)
            counter.SetDiffValueForEffect(value - before);
        counter.SetValue(prefix + Rounded(value) + suffix);
    };
    show(damage, data.Damage.MaxValue, Rounded(data.Damage.MinValue) + " - ", "");
    show(health, data.Health.MaxValue, "", "");
    // Chance and gain are stored as fractions: 0.25 reads as 25%.
    show(critChance, data.CritInfo.Chance * 100, "", "%");
    show(critGain, data.CritInfo.Gain * 100, "", "%");
    show(armor, data.Armor.MaxValue, "", "");
    show(endurance, data.Endurance, "", "");
}

} // namespace Skarn
