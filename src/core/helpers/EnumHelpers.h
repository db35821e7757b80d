#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration its member names. Put it after the enumeration (or after the class that holds it):
///
///     enum class ELanguage { Unknown, Ukr, Rus, Eng };
///     SKARN_ENUM_NAMES(ELanguage, Unknown, Ukr, Rus, Eng);
#define SKARN_ENUM_NAMES(Enum, ...) SKARN_ENUM_TABLE(Enum, false, __VA_ARGS__)

/// The same for a bit set, which also gets `|`, `&`, `|=` and names such as "Self, Enemy".
#define SKARN_FLAG_NAMES(Enum, ...)                                                                                    \
    [[maybe_unused]] constexpr Enum operator|(Enum a, Enum b)                                                          \
    {                                                                                                                  \
        return Enum(std::uint64_t(a) | std::uint64_t(b));                                                              \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Enum operator&(Enum a, Enum b)                                                          \
    {                                                                                                                  \
        return Enum(std::uint64_t(a) & std::uint64_t(b));                                                              \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Enum& operator|=(Enum& a, Enum b)                                                       \
    {                                                                                                                  \
        return a = a | b;                                                                                              \
    }                                                                                                                  \
    SKARN_ENUM_TABLE(Enum, true, __VA_ARGS__)

#define SKARN_ENUM_TABLE(Enum, isFlags, ...)                                                                           \
    [[maybe_unused]] inline const ::Skarn::EnumTable& EnumTableOf(Enum)                                                \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const ::Skarn::EnumTable enumTable(#Enum, isFlags, #__VA_ARGS__, {__VA_ARGS__});                        \
        return enumTable;                                                                                              \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Enum>, "T must be an enum type")

namespace Skarn {

enum class ELetterCase { Ignore, Exact };

/// The member names and numbers of one enumeration; made by `SKARN_ENUM_NAMES` and read through `EnumHelpers`.
class EnumTable {
public:
    template <typename T>
    EnumTable(std::string_view typeName, bool isFlags, std::string_view names, std::initializer_list<T> members)
        : EnumTable(typeName, isFlags, names)
    {
        for (const T member : members)
            m_values.push_back(static_cast<std::int64_t>(member));
    }

    const std::vector<std::int64_t>& Values() const { return m_values; }
    std::string Name(std::int64_t value) const;
    std::optional<std::int64_t> Parse(std::string_view text, ELetterCase letterCase) const;
    [[noreturn]] void Refuse(std::string_view text) const;

private:
    EnumTable(std::string_view typeName, bool isFlags, std::string_view names);

    std::string_view m_typeName;
    bool m_isFlags;
    std::vector<std::string> m_names;
    std::vector<std::int64_t> m_values;
};

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumTableOf(value); };

namespace EnumHelpers {

/// The member's name; the number when no member has it.
template <NamedEnum T>
std::string ToString(T value)
{
    return EnumTableOf(value).Name(static_cast<std::int64_t>(value));
}

/// Reads a member's name, a number, or a comma-separated list of names.
template <NamedEnum T>
std::optional<T> TryToEnum(std::string_view text, ELetterCase letterCase = ELetterCase::Ignore)
{
    const std::optional<std::int64_t> number = EnumTableOf(T{}).Parse(text, letterCase);
    if (!number || static_cast<std::int64_t>(static_cast<T>(*number)) != *number)
        return std::nullopt;
    return static_cast<T>(*number);
}

/// As `TryToEnum`, but throws `CodecError`.
template <NamedEnum T>
T ToEnum(std::string_view text, ELetterCase letterCase = ELetterCase::Ignore)
{
    if (const std::optional<T> value = TryToEnum<T>(text, letterCase))
        return *value;
    EnumTableOf(T{}).Refuse(text);
}

template <NamedEnum T>
std::vector<T> Values()
{
    std::vector<T> members;
    for (const std::int64_t value : EnumTableOf(T{}).Values())
        members.push_back(static_cast<T>(value));
    return members;
}

/// True when every bit of `flags` is set in `value`. Takes numbers and enumerations.
constexpr bool FlagsEnabled(auto value, auto flags)
{
    const auto wanted = static_cast<std::uint64_t>(flags);
    return (static_cast<std::uint64_t>(value) & wanted) == wanted;
}

constexpr bool BitsEnabled(auto value, auto mask)
{
    return FlagsEnabled(value, mask);
}

} // namespace EnumHelpers
} // namespace Skarn
