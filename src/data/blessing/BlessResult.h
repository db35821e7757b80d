#pragma once

#include "core/helpers/JsonMapper.h"

#include <span>

namespace Skarn {

/// What a participant earned in one blessing game.
struct BlessResult {
    float Gain = 1;
    float Energy = 0;
    bool Blessed = false;

    static BlessResult Default() { return {}; }
    void Reset() { *this = {}; }
    /// Stores no less than 1.
    BlessResult& SetGain(float gain);
    BlessResult& SetEnergy(float energy);
    BlessResult& SetBlessed(bool blessed);
    void MapJson(JsonMapper& json);
};

/// Packs the places of a player's taps for the server.
namespace BlessingHelper {

inline constexpr float MAX_WIDTH_SUM = 1;
inline constexpr int CONVERSION_VALUE = 1000000;

/// Base64 of a JSON array of millionths; empty without taps.
std::string PackBlessData(std::span<const float> values);
/// The server's side of it. Throws `CodecError`.
std::vector<float> UnpackBlessData(std::string_view packed);

} // namespace BlessingHelper
} // namespace Skarn
