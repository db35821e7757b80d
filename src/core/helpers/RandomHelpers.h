#pragma once

#include "engine/Random.h"

#include <string>
#include <string_view>

namespace Skarn::RandomHelpers {

/// Drawn from the engine's random source, so not for secrets.
inline std::string GetRandomString(std::size_t size)
{
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%_";
    std::string text(size, ' ');
    for (char& symbol : text)
        symbol = alphabet[static_cast<std::size_t>(Random::Range(0, static_cast<int>(alphabet.size())))];
    return text;
}

} // namespace Skarn::RandomHelpers
