#include "platform/codec/Json.h"

#include <QtEndian>

#include <charconv>
#include <cmath>
#include <limits>

namespace Skarn {
namespace {

constexpr std::size_t MaxErrorLength = 200;

/// A first pass that builds nothing, so that an oversized document is refused before it costs stack or time.
class LimitCheck final : public nlohmann::json_sax<Json> {
public:
    explicit LimitCheck(const JsonLimits& limits)
        : m_limits(limits)
    {
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    bool key(string_t&) override
    {
        if (++m_memberCounts.back() > m_limits.MaxMembers)
            throw CodecError("An object has more than " + std::to_string(m_limits.MaxMembers) + " members");
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override
    {
        throw CodecError(std::string(error.what()).substr(0, MaxErrorLength));
    }

private:
    bool Enter()
    {
        if (m_memberCounts.size() >= m_limits.MaxDepth)
            throw CodecError("Nested deeper than " + std::to_string(m_limits.MaxDepth) + " levels");
        m_memberCounts.push_back(0);
        return true;
    }

    bool Leave()
    {
        m_memberCounts.pop_back();
        return true;
    }

    JsonLimits m_limits;
    std::vector<std::size_t> m_memberCounts;
};

void CheckSize(std::size_t size, const JsonLimits& limits)
{
    if (size > limits.MaxBytes)
        throw CodecError("Document larger than " + std::to_string(limits.MaxBytes) + " bytes");
}

void CheckDepth(const Json& value, std::size_t levelsLeft)
{
    if (!value.is_structured())
        return;
    if (levelsLeft == 0)
        throw CodecError("Value is nested too deeply");
    for (const Json& child : value)
        CheckDepth(child, levelsLeft - 1);
}

std::string Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string WriteNumber(double number)
{
    if (std::isnan(number))
        return R"("NaN")";
    if (std::isinf(number))
        return number > 0 ? R"("Infinity")" : R"("-Infinity")";

    const bool isFraction = number != std::trunc(number);
    if (!isFraction || static_cast<double>(static_cast<float>(number)) != number)
        return Dump(number);

    char digits[32];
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
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
        Refuse(value, "a 32-bit number");
    return static_cast<float>(number);
}

template <typename T>
T AsInteger(const Json& value)
{
    constexpr std::string_view wanted = "a whole number in range";
    if (value.is_string())
        return ParseNumber<T>(value, wanted);

    if (value.is_number_unsigned()) {
        if (std::in_range<T>(value.get<std::uint64_t>()))
            return value.get<T>();
    } else if (value.is_number_integer()) {
        if (std::in_range<T>(value.get<std::int64_t>()))
            return value.get<T>();
    } else {
        const double rounded = std::nearbyint(AsDouble(value));
        const double pastMax = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (rounded >= static_cast<double>(std::numeric_limits<T>::min()) && rounded < pastMax)
            return static_cast<T>(rounded);
    }
    Refuse(value, wanted);
}

bool AsBool(const Json& value)
{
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
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    if (value.is_number())
        return WriteJson(value);
    Refuse(value, "a text");
}

} // namespace

Json ParseJson(std::string_view text, const JsonLimits& limits)
{
    CheckSize(text.size(), limits);
    LimitCheck check(limits);
    Json::sax_parse(text, &check);
    return Json::parse(text);
}

Json ParseJsonObject(std::string_view text, const JsonLimits& limits)
{
    Json value = ParseJson(text, limits);
    if (!value.is_object())
        Refuse(value, "an object");
    return value;
}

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
    CheckDepth(object, limits.MaxDepth);
    try {
        Bytes bytes = Json::to_bson(object);
        CheckSize(bytes.size(), limits);
        return bytes;
    } catch (const Json::exception& error) {
        throw CodecError(error.what());
    }
}

Json ParseBson(std::span<const std::uint8_t> bytes, const JsonLimits& limits)
{
    CheckSize(bytes.size(), limits);
    // The library ignores the length that a document declares and accepts some documents that are cut short.
    if (bytes.size() < sizeof(std::uint32_t) || qFromLittleEndian<std::uint32_t>(bytes.data()) != bytes.size())
        throw CodecError("BSON document is not of its declared length");

    const std::uint8_t* begin = bytes.data();
    const std::uint8_t* end = begin + bytes.size();
    LimitCheck check(limits);
    if (!Json::sax_parse(begin, end, &check, Json::input_format_t::bson))
        throw CodecError("Malformed BSON document");
    return Json::from_bson(begin, end);
}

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
