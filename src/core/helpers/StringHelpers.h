#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Skarn {

/// Letter case and white space are those of ASCII: these serve ids and keys, not the player's language.
namespace StringHelpers {

inline bool IsEmpty(std::string_view text)
{
    return text.empty();
}
/// Neither empty nor white space only.
bool IsValid(std::string_view text);
/// Turns the two-character sequences `\n` and `\t` into a line feed and a tab.
std::string DeEscape(std::string_view text);

std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// The whole text, white space aside, as a number of type T.
template <typename T>
std::optional<T> TryParse(std::string_view text)
{
    const std::string digits = Trim(text);
    const char* end = digits.data() + digits.size();
    T number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace StringHelpers

namespace StringExtensions {

std::string ToBase64(std::string_view text);
/// None for an empty text and for one that is not Base64.
std::optional<std::string> TryParseBase64(std::string_view text);

} // namespace StringExtensions

namespace RegexpUtils {

/// Maps group 1 to group 2 of every match. Throws `CodecError` on a repeated key.
std::map<std::string, std::string> ToDict(std::string_view text, std::string_view pattern);

} // namespace RegexpUtils
} // namespace Skarn
