#pragma once

#include "net/protocol/IncomingMessageData.h"
#include "platform/backend/BackendMessage.h"

/// Builds and reads the envelope that all room messages share: payload, flags and, in reliable delivery, an id.
namespace Skarn::MessageHelpers {

/// The plain build: the flags are written as given and the payload is never compressed. A null payload is empty.
BackendMessage CreateMessage(EMessageType type, const Json& message, EServerFlags flags);
/// The compressing build: a long payload is gzipped when the flags allow it.
BackendMessage CreateMessage(EMessageType type, const Json& payload, EServerFlags flags, bool bReliable);
/// A message that carries a number instead of a payload: a step of reliable delivery, a ping or a pong.
BackendMessage CreateRawMessage(EMessageType type, std::uint64_t id, EServerFlags flags = EServerFlags::None);

Bytes CompressData(std::string_view text);
/// Throws CodecError when the bytes are not gzip or inflate beyond the limit.
std::string DecompressData(const Bytes& bytes);

EMessageType GetCode(const BackendMessage& message);
bool HasFlags(const BackendMessage& message);
EServerFlags GetFlags(const BackendMessage& message);
bool HasId(const BackendMessage& message);
std::uint64_t GetId(const BackendMessage& message);

/// Throws CodecError when the payload or its "state" is unreadable. An empty payload text gives a null map.
IncomingMessageData ParseMessage(const BackendMessage& message);
/// Whether messages of this type carry no "state".
bool StatelessMessage(EMessageType type);

} // namespace Skarn::MessageHelpers
