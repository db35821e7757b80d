/*
 * Copies between text and byte vectors one to one, zero bytes included, without checking or
 * converting any encoding.
 */
#pragma once

#include "engine/InputLimits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Skarn {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}
inline std::string ToText(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

} // namespace Skarn
