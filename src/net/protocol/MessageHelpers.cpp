/*
 * Builds room messages from JSON payloads and takes received ones apart again. Outgoing messages
 * all go through Envelope, which puts the payload first and the flags second. The flags tell
 * ParseMessage how to read the payload: as plain text, as compressed bytes, or not at all. The
 * type travels as the name of its enum value, so renaming a value changes what peers have to
 * understand.
 */
#include "net/protocol/MessageHelpers.h"

#include "core/helpers/DictionaryHelpers.h"
#include "net/protocol/JSONFields.h"
#include "platform/codec/Gzip.h"

#include <QString>

namespace Skarn::MessageHelpers {
namespace {

/// In UTF-16 code units.
constexpr qsizetype LONGEST_PLAIN_PAYLOAD = 512;

std::string ToPayloadText(const Json& payload)
{
    // A null payload is sent as an empty object, so the receiver still finds an object to parse.
    return payload.is_null() ? "{}" : WriteJson(payload);
}

Json ToMap(const std::string& text)
{
    return text.empty() ? Json() : ParseJsonObject(text);
}

BackendMessage Envelope(EMessageType type, BackendMessage::Value data, EServerFlags flags)
{
    return BackendMessage(EnumHelpers::ToString(type), {std::move(data), static_cast<std::uint64_t>(flags)});
}

} // namespace

BackendMessage CreateMessage(EMessageType type, const Json& message, EServerFlags flags)
{
    // Stays plain at any length; only the overload with bReliable compresses.
    return Envelope(type, ToPayloadText(message), flags);
}

BackendMessage CreateMessage(EMessageType type, const Json& payload, EServerFlags flags, bool bReliable)
{
    if (bReliable)
        flags |= EServerFlags::Reliable;

    std::string text = ToPayloadText(payload);
    // Compression needs both the permission flag and the length: 512 units still go plain, 513 are
    // compressed. DataCompressed is added only then, since the receiver decides by that flag and
    // not by the permission.
    if (EnumHelpers::FlagsEnabled(flags, EServerFlags::AllowDataCompression)
        && QString::fromStdString(text).size() > LONGEST_PLAIN_PAYLOAD)
        return Envelope(type, CompressData(text), flags | EServerFlags::DataCompressed);
    return Envelope(type, std::move(text), flags);
}

BackendMessage CreateRawMessage(EMessageType type, std::uint64_t id, EServerFlags flags)
{
    // The payload is a number here, and RawData keeps ParseMessage from reading it as text.
    return Envelope(type, id, flags | EServerFlags::RawData);
}

Bytes CompressData(std::string_view text)
{
    return Gzip(text);
}

std::string DecompressData(const Bytes& bytes)
{
    return ToText(Gunzip(bytes));
}

EMessageType GetCode(const BackendMessage& message)
{
    return EnumHelpers::TryToEnum<EMessageType>(message.Type()).value_or(EMessageType::Unknown);
}

bool HasFlags(const BackendMessage& message)
{
    return message.HasULong(MessageFields::FLAGS_INDEX);
}

EServerFlags GetFlags(const BackendMessage& message)
{
    // Without flags a message is read as plain, uncompressed JSON text.
    return HasFlags(message) ? EServerFlags{message.GetULong(MessageFields::FLAGS_INDEX)} : EServerFlags::None;
}

bool HasId(const BackendMessage& message)
{
    // Zero stands for no id, so a message that carries the id 0 counts as having none.
    return GetId(message) != 0;
}

std::uint64_t GetId(const BackendMessage& message)
{
    return message.HasULong(MessageFields::MESSAGE_ID_INDEX) ? message.GetULong(MessageFields::MESSAGE_ID_INDEX) : 0;
}

IncomingMessageData ParseMessage(const BackendMessage& message)
{
    IncomingMessageData parsed{GetCode(message), GetFlags(message)};
    if (parsed.Has(EServerFlags::RawData))
        return parsed;

    // A CodecError from inflating or parsing is not caught here and reaches the caller.
    parsed.RawData = parsed.Has(EServerFlags::DataCompressed)
        ? DecompressData(message.GetByteArray(MessageFields::DATA_INDEX))
        : message.GetString(MessageFields::DATA_INDEX);
    parsed.Data = ToMap(parsed.RawData);
    // The state is JSON text inside the payload's JSON, so it takes a second parse. For
    // {"state":"{\"a\":1}"} State becomes {"a":1}.
    if (!StatelessMessage(parsed.Code))
        parsed.State = ToMap(DictionaryHelpers::GetStringValue(parsed.Data, JSONFields::STATE));
    return parsed;
}

bool StatelessMessage(EMessageType type)
{
    return type == EMessageType::Unknown || type == EMessageType::Icmp;
}

} // namespace Skarn::MessageHelpers
