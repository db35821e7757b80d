#pragma once

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendMessage.h"
#include "platform/codec/Json.h"

/// What client and server share of the backend's wire format; see docs/protocol.md.
namespace Skarn::BackendFrames {

constexpr char PATH[] = "/backend";

/// Whether a text can name a player towards the backend: 1 to 128 printable ASCII characters, none of them a space.
/// Every device identity has that form; a NUL, a control character or a broken byte never belongs to one.
bool IsWellFormedUserId(std::string_view userId);

/// The "auth" argument of a login: the HMAC-SHA256 of the user id, in lower-case hexadecimal.
std::string CalcAuth(const std::string& userId, const std::string& sharedKey);

Json FromMessage(const BackendMessage& message);
/// Throws when the frame is not a well-formed room message.
BackendMessage ToMessage(const Json& frame);

Json FromError(const BackendError& error);
BackendError ToError(const Json& error);

} // namespace Skarn::BackendFrames
