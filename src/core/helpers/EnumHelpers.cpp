#include "core/helpers/EnumHelpers.h"

#include "core/helpers/StringHelpers.h"
#include "platform/codec/Codec.h"

#include <algorithm>

namespace Skarn {

EnumTable::EnumTable(std::string_view typeName, bool isFlags, std::string_view names)
    : m_typeName(typeName)
    , m_isFlags(isFlags)
{
    for (const std::string& name : StringHelpers::Split(names, ','))
        m_names.push_back(StringHelpers::Trim(name));
}

std::string EnumTable::Name(std::int64_t value) const
{
    if (const auto member = std::ranges::find(m_values, value); member != m_values.end())
        return m_names[static_cast<std::size_t>(member - m_values.begin())];

    std::vector<std::string> parts;
    std::int64_t unnamed = value;
    for (std::size_t i = 0; m_isFlags && i < m_values.size(); ++i) {
        if (m_values[i] != 0 && EnumHelpers::FlagsEnabled(unnamed, m_values[i])) {
            parts.push_back(m_names[i]);
            unnamed &= ~m_values[i];
        }
    }
    return parts.empty() || unnamed != 0 ? std::to_string(value) : StringHelpers::Join(parts, ", ");
}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text, ELetterCase letterCase) const
{
    if (const auto number = StringHelpers::TryParse<std::int64_t>(text))
        return number;

    std::int64_t value = 0;
    for (const std::string& part : StringHelpers::Split(text, ',')) {
        const std::string wanted = StringHelpers::Trim(part);
        const auto name = std::ranges::find_if(m_names, [&](const std::string& candidate) {
            return letterCase == ELetterCase::Exact ? candidate == wanted
                                                    : StringHelpers::EqualsIgnoreCase(candidate, wanted);
        });
        if (name == m_names.end())
            return std::nullopt;
        value |= m_values[static_cast<std::size_t>(name - m_names.begin())];
    }
    return value;
}

void EnumTable::Refuse(std::string_view text) const
{
    throw CodecError("'" + std::string(text) + "' is not a member of " + std::string(m_typeName));
}

} // namespace Skarn
