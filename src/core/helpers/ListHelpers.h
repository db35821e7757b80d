#pragma once

#include "platform/codec/Json.h"

#include <algorithm>
#include <utility>

namespace Skarn {
namespace ListHelpers {

bool IsValidIndex(const auto& list, std::integral auto index)
{
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(list));
}

/// True when every entry is valid; an empty list is.
bool IsValid(const auto& list)
{
    return std::ranges::all_of(list, [](const auto& entry) { return entry.IsValid(); });
}

/// The entries of a database array as texts, empty for those that are none. A missing array is an empty list.
inline std::vector<std::string> ToList(const Json* array)
{
    std::vector<std::string> texts;
    if (array) {
        for (const Json& entry : *array)
            texts.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    }
    return texts;
}

} // namespace ListHelpers

namespace ArrayHelpers {

/// Resets every element and keeps the length.
template <typename Array>
void Clear(Array& array)
{
    std::ranges::fill(array, typename Array::value_type());
}

} // namespace ArrayHelpers
} // namespace Skarn
