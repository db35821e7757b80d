#pragma once

#include <QColor>

#include <algorithm>
#include <string>
#include <vector>

/// What the lookups of all content tables share: the first match wins, and a miss gives a neutral value.
namespace Skarn::TableLookup {

inline constexpr const char* UnknownText = "Unknown";
inline constexpr QColor Black(0, 0, 0);

template <typename Row, typename Field, typename Key>
const Row* FindRow(const std::vector<Row>& rows, Field Row::*field, const Key& key)
{
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.*field == key; });
    return found == rows.end() ? nullptr : &*found;
}

template <typename Row, typename Field>
Field FieldOr(const Row* row, Field Row::*field, std::type_identity_t<Field> fallback = {})
{
    return row ? row->*field : fallback;
}

/// The translation of the upper-cased term.
std::string TermText(const std::string& term);

} // namespace Skarn::TableLookup
