/*
 * Implements the text helpers on views: searches walk the input without copying it, and results
 * are built as new strings. `Replace` and `Split` share one pattern, cutting the view down past
 * each match until none is left. The Base64 and regular expression helpers pass their work to the
 * codec and to Qt, and differ in how they fail: one returns nothing, the other throws.
 */
#include "core/helpers/StringHelpers.h"

#include "platform/codec/Base64.h"

#include <QRegularExpression>

#include <algorithm>

namespace Skarn {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char Lower(char letter)
{
    // Only A to Z change, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
    // through intact.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}
char Upper(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

bool StringHelpers::IsValid(std::string_view text)
{
    return text.find_first_not_of(WhiteSpace) != std::string_view::npos;
}

std::string StringHelpers::DeEscape(std::string_view text)
{
    return Replace(Replace(text, "\\n", "\n"), "\\t", "\t");
}

std::string StringHelpers::Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // Some other character than white space exists here, so the second search succeeds too. For "
    // ab " the first is 2, the last 3, and the length 3 - 2 + 1 = 2.
    return std::string(text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1));
}

std::string StringHelpers::ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string StringHelpers::ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool StringHelpers::EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // Compares through `Lower` without building lowered copies; texts of different lengths are
    // unequal.
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string StringHelpers::Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever, so it ends the loop at once and the text comes
    // back unchanged. Inserted text is not searched again: replacing "a" with "aa" in "aba" gives
    // "aabaa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> StringHelpers::Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest after the last separator counts even when empty: "a," gives "a" and "".
    parts.emplace_back(text);
    return parts;
}

std::string StringHelpers::Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i)
        result.append(i > 0 ? separator : "").append(parts[i]);
    return result;
}

std::string StringExtensions::ToBase64(std::string_view text)
{
    return EncodeBase64(text);
}

std::optional<std::string> StringExtensions::TryParseBase64(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    try {
        return ToText(DecodeBase64(text));
    } catch (const CodecError&) {
        // Only a `CodecError` becomes an empty result; other exceptions reach the caller.
        return std::nullopt;
    }
}

std::map<std::string, std::string> RegexpUtils::ToDict(std::string_view text, std::string_view pattern)
{
    const QRegularExpression expression(QString::fromStdString(std::string(pattern)));
    std::map<std::string, std::string> entries;
    // A pattern that Qt can't compile matches nothing and gives an empty map. A group that took no
    // part in a match is captured as empty text, so two matches without group 1 count as a
    // repeated key.
    for (const QRegularExpressionMatch& match : expression.globalMatch(QString::fromStdString(std::string(text)))) {
        const std::string key = match.captured(1).toStdString();
        if (!entries.emplace(key, match.captured(2).toStdString()).second)
            throw CodecError("The key '" + key + "' is repeated");
    }
    return entries;
}

} // namespace Skarn
