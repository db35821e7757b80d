#include "core/helpers/Format.h"

#include "core/helpers/StringHelpers.h"

#include <algorithm>
#include <cmath>

namespace Skarn {
namespace {

constexpr std::size_t None = std::string_view::npos;
constexpr std::size_t DefaultDecimals = 2;
constexpr std::size_t GroupLength = 3;
constexpr std::size_t LongestDouble = 350;

/// How the digits of a number are laid out.
struct NumberStyle {
    std::size_t MinWhole = 1;
    std::size_t MinDecimals = 0;
    std::size_t MaxDecimals = 0;
    bool Grouped = false;
};

std::optional<NumberStyle> ParseStyle(std::string_view style)
{
    if (style.empty())
        return std::nullopt;

    if (style.find_first_not_of("0#.,") == None) {
        const std::string_view whole = style.substr(0, style.find('.'));
        const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
        const auto zeros = [](std::string_view part) { return std::size_t(std::ranges::count(part, '0')); };
        return NumberStyle{zeros(whole), zeros(decimals), decimals.size(), whole.find(',') != None};
    }

    const std::optional<std::uint8_t> count = StringHelpers::TryParse<std::uint8_t>(style.substr(1));
    if (!count && style.size() > 1)
        return std::nullopt;
    const std::size_t decimals = count ? *count : DefaultDecimals;
    const std::string letter = StringHelpers::ToUpper(style.substr(0, 1));
    if (letter == "D")
        return NumberStyle{.MinWhole = count.value_or(1)};
    if (letter == "F" || letter == "N")
        return NumberStyle{1, decimals, decimals, letter == "N"};
    return std::nullopt;
}

void AddOne(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// Rounds the decimal digits rather than the binary value, so that 1.005 shows as the 1.01 a reader expects.
std::string ApplyStyle(std::string_view number, const NumberStyle& style)
{
    const bool isNegative = number.starts_with('-');
    const std::vector<std::string> parts = StringHelpers::Split(number.substr(isNegative ? 1 : 0), '.');
    std::string fraction = parts.size() > 1 ? parts[1] : "";
    fraction.resize(style.MaxDecimals + 1, '0');

    std::string digits = parts[0] + fraction.substr(0, style.MaxDecimals);
    if (fraction.back() >= '5')
        AddOne(digits);

    std::string whole = digits.substr(0, digits.size() - style.MaxDecimals);
    fraction = digits.substr(whole.size());
    while (fraction.size() > style.MinDecimals && fraction.back() == '0')
        fraction.pop_back();
    if (whole.size() < style.MinWhole)
        whole.insert(0, style.MinWhole - whole.size(), '0');
    for (std::size_t end = whole.size(); style.Grouped && end > GroupLength; end -= GroupLength)
        whole.insert(end - GroupLength, ",");

    const bool showsSign = isNegative && digits.find_first_not_of('0') != None;
    return (showsSign ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

template <typename T>
std::string ShortestDigits(T value)
{
    char digits[LongestDouble];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed).ptr};
}

std::string Align(std::string text, int width)
{
    const auto isFirstByte = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    const auto missing = std::abs(width) - std::ranges::count_if(text, isFirstByte);
    if (missing > 0)
        text.insert(width > 0 ? 0 : text.size(), static_cast<std::size_t>(missing), ' ');
    return text;
}

std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArg> arguments)
{
    const std::string_view head = place.substr(0, place.find(':'));
    const std::string_view style = place.substr(std::min(head.size() + 1, place.size()));
    const std::size_t comma = head.find(',');
    const auto index = StringHelpers::TryParse<std::size_t>(head.substr(0, comma));
    const auto width = StringHelpers::TryParse<std::int8_t>(comma == None ? "0" : head.substr(comma + 1));
    if (!index || !width || *index >= arguments.size())
        return std::nullopt;
    return Align(arguments[*index].Render(style), *width);
}

} // namespace

std::string FormatArg::Render(std::string_view style) const
{
    const std::optional<NumberStyle> numberStyle = ParseStyle(style);
    return numberStyle && !m_digits.empty() ? ApplyStyle(m_digits, *numberStyle) : m_text;
}

void FormatArg::SetDigits(std::string digits)
{
    m_text = digits;
    m_digits = std::move(digits);
}

void FormatArg::SetReal(float value)
{
    if (std::isfinite(value))
        SetDigits(ShortestDigits(value));
    else
        SetReal(static_cast<double>(value));
}

void FormatArg::SetReal(double value)
{
    if (std::isfinite(value))
        SetDigits(ShortestDigits(value));
    else if (std::isnan(value))
        m_text = "NaN";
    else
        m_text = value > 0 ? "Infinity" : "-Infinity";
}

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments)
{
    std::string text;
    while (!format.empty()) {
        std::size_t used = format.starts_with("{{") || format.starts_with("}}") ? 2 : 1;
        std::optional<std::string> filled;
        if (used == 1 && format.front() == '{') {
            if (const std::size_t close = format.find('}'); close != None) {
                filled = FillPlace(format.substr(1, close - 1), arguments);
                used = filled ? close + 1 : 1;
            }
        }
        text += filled ? std::string_view(*filled) : format.substr(0, 1);
        format.remove_prefix(used);
    }
    return text;
}

} // namespace Skarn
