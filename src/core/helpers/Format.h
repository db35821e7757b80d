#pragma once

#include "core/helpers/EnumHelpers.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Skarn {

/// One argument of `Format`: a text, a number, a bool ("True"), an enumeration or anything with `ToString()`.
class FormatArg {
public:
    template <typename T>
    FormatArg(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            m_text = value ? "True" : "False";
        else if constexpr (std::is_same_v<T, char>)
            m_text = std::string(1, value);
        else if constexpr (std::is_integral_v<T>)
            SetDigits(std::to_string(value));
        else if constexpr (std::is_floating_point_v<T>)
            SetReal(value);
        else if constexpr (std::is_enum_v<T>)
            SetEnum(value);
        else if constexpr (requires { value.ToString(); })
            m_text = value.ToString();
        else if constexpr (requires { value.toStdString(); })
            m_text = value.toStdString();
        else
            m_text = value;
    }

    std::string Render(std::string_view style) const;

private:
    template <typename T>
    void SetEnum(T value)
    {
        SetDigits(std::to_string(static_cast<std::int64_t>(value)));
        if constexpr (NamedEnum<T>)
            m_text = EnumHelpers::ToString(value);
    }

    void SetDigits(std::string digits);
    void SetReal(float value);
    void SetReal(double value);

    std::string m_text;
    /// The plain decimal form of a finite number; empty for anything else.
    std::string m_digits;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments);

/// Fills the places `{index[,width][:style]}`; `{{` and `}}` are braces. A negative width aligns left.
///
/// Styles: `D2` (leading zeros), `F2` (decimals), `N0` (decimals and thousands), and pictures such as `0.00`, `00` and
/// `0.##`. Halves round away from zero. Formats come from translated texts, so nothing here fails: a place that is
/// malformed or has no argument stays as it is written.
template <typename... Args>
std::string Format(std::string_view format, const Args&... arguments)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(arguments)...};
    return FormatList(format, list);
}

} // namespace Skarn
