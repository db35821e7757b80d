/*
 * Collects the outcome of a blessing game through chained setters, and packs tap places into text
 * and back: floats to whole millionths, to a JSON array, to Base64.
 */
#include "data/blessing/BlessResult.h"

#include "core/helpers/MathHelpers.h"
#include "platform/codec/Base64.h"

namespace Skarn {

BlessResult& BlessResult::SetGain(float gain)
{
    // The order of the arguments matters: with 1 first, a NaN gain also gives 1.
    Gain = std::max(1.0f, gain);
    return *this;
}

BlessResult& BlessResult::SetEnergy(float energy)
{
    Energy = energy;
    return *this;
}

BlessResult& BlessResult::SetBlessed(bool blessed)
{
    Blessed = blessed;
    return *this;
}

void BlessResult::MapJson(JsonMapper& json)
{
    json("gain", Gain);
    json("energy", Energy);
    json("blessed", Blessed);
}

std::string BlessingHelper::PackBlessData(std::span<const float> values)
{
    if (values.empty())
        return {};

    std::vector<int> millionths;
    for (const float value : values) {
        // 0.25 becomes 250000; what is finer than a millionth is cut off toward zero below.
        const float scaled = value * CONVERSION_VALUE;
        // On the wire, either infinity is the lowest number.
        millionths.push_back(
            std::isinf(scaled) ? std::numeric_limits<int>::min() : MathHelpers::RoundToInt(std::trunc(scaled)));
    }
    return EncodeBase64(ToJsonText(millionths));
}

std::vector<float> BlessingHelper::UnpackBlessData(std::string_view packed)
{
    std::vector<float> values;
    // PackBlessData gives an empty text for no taps; that is not JSON, so it must not reach the
    // parser.
    if (packed.empty())
        return values;
    for (const int millionths : FromJsonText<std::vector<int>>(ToText(DecodeBase64(packed))))
        values.push_back(static_cast<float>(millionths) / CONVERSION_VALUE);
    return values;
}

} // namespace Skarn
