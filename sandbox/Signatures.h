#pragma once

#include <string_view>

namespace Skarn {

/// Compares in a time that does not tell how much of a guess was right.
inline bool SignaturesMatch(std::string_view given, std::string_view expected)
{
    if (given.size() != expected.size())
        return false;
    int difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= given[i] ^ expected[i];
    return difference == 0;
}

} // namespace Skarn
