/*
 * Translates room messages and errors to and from the JSON that travels over the wire. Each value
 * of a message becomes an object whose single key names its kind, which lets the reader restore
 * the right alternative. Malformed input throws, so a caller gets a whole message or none.
 */
#include "platform/backend/BackendFrames.h"

#include "platform/codec/Base64.h"

#include <QMessageAuthenticationCode>

#include <algorithm>
#include <charconv>

namespace Skarn::BackendFrames {
namespace {

Json FromValue(const BackendMessage::Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return {{"text", *text}};
    if (const auto* bytes = std::get_if<Bytes>(&value))
        return {{"bytes", EncodeBase64(*bytes)}};
    // As a text, because many JSON readers round numbers above 2^53.
    return {{"u64", std::to_string(std::get<std::uint64_t>(value))}};
}

BackendMessage::Value ToValue(const Json& value)
{
    if (value.contains("text"))
        return value.at("text").get<std::string>();

    if (value.contains("bytes"))
        return DecodeBase64(value.at("bytes").get<std::string>());

    // from_chars takes neither a sign nor leading spaces. An empty text or 18446744073709551616
    // sets the error, while "12x" yields 12 and is caught because parsing stops before the end.
    const auto digits = value.at("u64").get<std::string>();
    const char* end = digits.data() + digits.size();
    std::uint64_t number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end)
        throw CodecError("A number is not an unsigned 64-bit decimal");
    return number;
}

} // namespace

bool IsWellFormedUserId(std::string_view userId)
{
    constexpr std::size_t MaxLength = 128;
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison; where
    // it is unsigned, they fail the second.
    return !userId.empty() && userId.size() <= MaxLength
        && std::ranges::all_of(userId, [](char c) { return c > ' ' && c <= '~'; });
}

std::string CalcAuth(const std::string& userId, const std::string& sharedKey)
{
    // Qt takes the message first and the key second; both are byte arrays, so the compiler would
    // not notice a swap.
    return QMessageAuthenticationCode::hash(
        QByteArray::fromStdString(userId), QByteArray::fromStdString(sharedKey), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

Json FromMessage(const BackendMessage& message)
{
    Json values = Json::array();
    for (const BackendMessage::Value& value : message.Values())
        values.push_back(FromValue(value));
    return {{"type", message.Type()}, {"values", std::move(values)}};
}

BackendMessage ToMessage(const Json& frame)
{
    BackendMessage message(frame.at("type").get<std::string>());
    // get_ref throws unless the values are an array; a plain loop would take null for an empty
    // list and walk the members of an object.
    for (const Json& value : frame.at("values").get_ref<const Json::array_t&>())
        message.Add(ToValue(value));
    return message;
}

Json FromError(const BackendError& error)
{
    return {{"code", static_cast<int>(error.Code)}, {"message", error.Message}};
}

BackendError ToError(const Json& error)
{
    return {static_cast<EBackendErrorCode>(error.at("code").get<int>()), error.value("message", "")};
}

} // namespace Skarn::BackendFrames
