/*
 * Reads, writes and converts JSON and BSON values within given limits. Input is checked against
 * the limits before the library parses it, and output goes through a writer of its own that calls
 * the library just for scalars and keys. `JsonAs` picks a converter by target type; the converters
 * share `AsDouble` and `ParseNumber`, and report a misfit through `Refuse`.
 */
#include "platform/codec/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Skarn {
namespace {

constexpr std::size_t MaxErrorLength = 200;

// Counts containers, not scalars. With two levels `[[1]]` passes, while `[[[]]]` reaches its third
// container with none left and throws. The limit also bounds this function's own recursion.
void CheckDepth(const Json& value, std::size_t levelsLeft)
{
    if (!value.is_structured())
        return;
    if (levelsLeft == 0)
        throw CodecError("Value is nested too deeply");
    for (const Json& child : value)
        CheckDepth(child, levelsLeft - 1);
}

// Broken UTF-8 is replaced by the Unicode replacement character; the library's default would
// throw.
std::string Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string WriteNumber(double number)
{
    // JSON has no such numbers, so they are written as quoted texts, which `ParseNumber` can read
    // back.
    if (std::isnan(number))
        return R"("NaN")";
    if (std::isinf(number))
        return number > 0 ? R"("Infinity")" : R"("-Infinity")";

    const bool isFraction = number != std::trunc(number);
    // Whole numbers go first to the library, which keeps their ".0". This also shields the cast: a
    // double beyond float's range is whole, so it is not narrowed here. The double 0.1 is no exact
    // float and is left to the library as well.
    if (!isFraction || static_cast<double>(static_cast<float>(number)) != number)
        return Dump(number);

    char digits[32];
    // The double 0.20000000298023224 is exactly `0.2f`, so it comes out as 0.2.
    return {digits, std::to_chars(std::begin(digits), std::end(digits), static_cast<float>(number)).ptr};
}

void Write(const Json& value, std::string& out)
{
    if (!value.is_structured()) {
        out += value.is_number_float() ? WriteNumber(value.get<double>()) : Dump(value);
        return;
    }

    out += value.is_object() ? '{' : '[';
    for (auto child = value.begin(); child != value.end(); ++child) {
        if (child != value.begin())
            out += ',';
        if (value.is_object())
            out += Dump(child.key()) + ':';
        Write(*child, out);
    }
    out += value.is_object() ? '}' : ']';
}

// Names a container just by its type and shows a scalar by its text, cut short, so that a huge
// value can't flood the message.
[[noreturn]] void Refuse(const Json& value, std::string_view wanted)
{
    const std::string found = value.is_structured() ? value.type_name() : WriteJson(value);
    throw CodecError("Expected " + std::string(wanted) + ", found " + found.substr(0, MaxErrorLength));
}

template <typename T>
T ParseNumber(const Json& text, std::string_view wanted)
{
    const auto& digits = text.get_ref<const std::string&>();
    const char* end = digits.data() + digits.size();
    T number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The whole text must be the number: an empty text, "12 " and "0x10" are refused, and so is a
    // value that `T` can't hold.
    if (error != std::errc() || stop != end)
        Refuse(text, wanted);
    return number;
}

double AsDouble(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string())
        return ParseNumber<double>(value, "a number");
    Refuse(value, "a number");
}

float AsFloat(const Json& value)
{
    const double number = AsDouble(value);
    // NaN and the infinities pass, since float has them too. A finite number such as 1e39 is
    // refused, as converting it would be undefined.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
        Refuse(value, "a 32-bit number");
    return static_cast<float>(number);
}

template <typename T>
T AsInteger(const Json& value)
{
    constexpr std::string_view wanted = "a whole number in range";
    // Texts are parsed as `T` directly and not rounded: the number 2.5 becomes 2, but the text
    // "2.5" is refused. In return, 64-bit texts keep every digit.
    if (value.is_string())
        return ParseNumber<T>(value, wanted);

    // Must come before the signed case, because the library counts unsigned numbers as integers
    // too, and 18446744073709551615 read as signed would be -1.
    if (value.is_number_unsigned()) {
        if (std::in_range<T>(value.get<std::uint64_t>()))
            return value.get<T>();
    } else if (value.is_number_integer()) {
        if (std::in_range<T>(value.get<std::int64_t>()))
            return value.get<T>();
    } else {
        const double rounded = std::nearbyint(AsDouble(value));
        // The bound is a power of two, 2^31 for `int`, which a double holds exactly. The largest
        // 64-bit value would itself round up to 2^63 and let that number through. NaN fails both
        // comparisons and is refused.
        const double pastMax = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (rounded >= static_cast<double>(std::numeric_limits<T>::min()) && rounded < pastMax)
            return static_cast<T>(rounded);
    }
    Refuse(value, wanted);
}

bool AsBool(const Json& value)
{
    // Any number but zero is true. Null, arrays and objects are refused by `AsDouble`; as for
    // texts, "1" is refused, while "TRUE" is accepted.
    if (!value.is_string())
        return AsDouble(value) != 0;

    std::string word = value.get<std::string>();
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false")
        Refuse(value, "true or false");
    return word == "true";
}

std::string AsText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    // `AsBool` ignores case, so these texts convert back.
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    if (value.is_number())
        return WriteJson(value);
    Refuse(value, "a text");
}

} // namespace

Json ParseJson(std::string_view text, const JsonLimits& limits)
{
    CheckJsonText(text, limits);
    return Json::parse(text);
}

Json ParseJsonObject(std::string_view text, const JsonLimits& limits)
{
    Json value = ParseJson(text, limits);
    if (!value.is_object())
        Refuse(value, "an object");
    return value;
}

// Turns only `CodecError` into an empty result; other exceptions pass through. `error` is left
// untouched on success.
std::optional<Json> TryParseJson(std::string_view text, std::string* error, const JsonLimits& limits)
{
    try {
        return std::make_optional(ParseJson(text, limits));
    } catch (const CodecError& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

std::string WriteJson(const Json& value)
{
    std::string text;
    Write(value, text);
    return text;
}

Bytes WriteBson(const Json& object, const JsonLimits& limits)
{
    // Comes before the conversion, which recurses into the value itself.
    CheckDepth(object, limits.MaxDepth);
    try {
        Bytes bytes = Json::to_bson(object);
        if (bytes.size() > limits.MaxBytes)
            throw CodecError("Document larger than " + std::to_string(limits.MaxBytes) + " bytes");
        // The library refuses a top level that is no object, or a key with a zero byte; callers
        // see that as a `CodecError`.
        return bytes;
    } catch (const Json::exception& error) {
        throw CodecError(error.what());
    }
}

Json ParseBson(std::span<const std::uint8_t> bytes, const JsonLimits& limits)
{
    CheckBson(bytes, limits);
    return Json::from_bson(bytes.data(), bytes.data() + bytes.size());
}

// Searches from the front, so the cost grows with the number of members. The pointer leads into
// `object` and lasts only until that is changed or destroyed.
const Json* FindMember(const Json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

template <typename T>
T JsonAs(const Json& value)
{
    // Has to stand before the integer case, since bool counts as an integral type.
    if constexpr (std::is_same_v<T, bool>)
        return AsBool(value);
    else if constexpr (std::is_integral_v<T>)
        return AsInteger<T>(value);
    else if constexpr (std::is_same_v<T, float>)
        return AsFloat(value);
    else if constexpr (std::is_same_v<T, double>)
        return AsDouble(value);
    else
        return AsText(value);
}

// The template's body is visible only here, so a further target type needs its own line. `long`
// and `long long` are distinct types even where their sizes match, so both are listed.
template bool JsonAs(const Json&);
template unsigned char JsonAs(const Json&);
template int JsonAs(const Json&);
template unsigned JsonAs(const Json&);
template long JsonAs(const Json&);
template unsigned long JsonAs(const Json&);
template long long JsonAs(const Json&);
template unsigned long long JsonAs(const Json&);
template float JsonAs(const Json&);
template double JsonAs(const Json&);
template std::string JsonAs(const Json&);

} // namespace Skarn
