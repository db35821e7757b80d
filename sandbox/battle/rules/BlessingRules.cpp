/*
 * Turns taps on the gauge into a damage gain and energy, and makes up taps for bots. Both
 * directions use the same tap limit, so a bot gets no more tries than a player.
 */
#include "sandbox/battle/rules/BlessingRules.h"

#include "core/helpers/MathHelpers.h"
#include "data/tables/FightersBlessing.h"

namespace Skarn {
namespace {

constexpr float MaxGain = 2;
constexpr float Centre = 0;
constexpr float Border = 1;

std::size_t TapLimit(const FighterBlessingItem& settings)
{
    // A move count of 2.5 with 4 zones allows 3 taps. The zone count as upper bound keeps the hit
    // index in Judge within the zones.
    return std::min(static_cast<std::size_t>(std::ceil(settings.ScaleMoveCount())), settings.Zones().size());
}

} // namespace

BlessResult BlessingRules::Judge(const FighterBlessingItem& settings, const std::vector<float>& taps)
{
    float gain = 1;
    float energy = 0;
    int hits = 0;
    for (const float place : taps | std::views::take(TapLimit(settings))) {
        // The index is the number of hits, so after a miss the next tap is tried against the same
        // zone.
        const BlessingZone zone = settings.GetZone(hits);
        if (place < zone.Width) {
            gain += zone.DamageAdd;
            energy += zone.EnergyAdd;
            ++hits;
        }
    }

    BlessResult result;
    result.SetGain(MathHelpers::RoundHalfEven(std::min(gain, MaxGain), 2));
    result.SetEnergy(std::min(energy, settings.MaxEnergy()));
    result.SetBlessed(hits > 0);
    return result;
}

std::vector<float> BlessingRules::BotTaps(const FighterBlessingItem& settings, float accuracy, Dice& dice)
{
    std::vector<float> taps(TapLimit(settings));
    // The centre lies inside a zone of positive width; the border misses any zone no wider than 1.
    std::ranges::generate(taps, [&] { return dice.Chance(accuracy) ? Centre : Border; });
    return taps;
}

} // namespace Skarn
