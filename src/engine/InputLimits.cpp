#include "engine/InputLimits.h"

#include <nlohmann/json.hpp>

#include <QtEndian>

#include <string>
#include <vector>

namespace Skarn {
namespace {

using Json = nlohmann::ordered_json;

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

} // namespace

void CheckJsonText(std::string_view text, const JsonLimits& limits)
{
    CheckSize(text.size(), limits);
    // The library's reader takes a NUL byte for the end of the text and would ignore whatever follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw CodecError("A NUL byte at offset " + std::to_string(nul));
    LimitCheck check(limits);
    Json::sax_parse(text, &check);
}

void CheckBson(std::span<const std::uint8_t> bytes, const JsonLimits& limits)
{
    CheckSize(bytes.size(), limits);
    // The library ignores the length that a document declares and accepts some documents that are cut short.
    if (bytes.size() < sizeof(std::uint32_t) || qFromLittleEndian<std::uint32_t>(bytes.data()) != bytes.size())
        throw CodecError("BSON document is not of its declared length");

    LimitCheck check(limits);
    if (!Json::sax_parse(bytes.data(), bytes.data() + bytes.size(), &check, Json::input_format_t::bson))
        throw CodecError("Malformed BSON document");
}

} // namespace Skarn
