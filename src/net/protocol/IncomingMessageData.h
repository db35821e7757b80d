#pragma once

#include "net/protocol/MessageTypes.h"
#include "platform/codec/Json.h"

#include <functional>

namespace Skarn {

/// A decoded room message. A message flagged RawData has null maps and an empty text.
struct IncomingMessageData {
    EMessageType Code = EMessageType::Unknown;
    EServerFlags Flags = EServerFlags::None;
    /// The payload.
    Json Data = {};
    /// What the payload's "state" text holds; null without one.
    Json State = {};
    /// The payload's JSON text.
    std::string RawData = {};

    bool Has(EServerFlags flags) const { return EnumHelpers::FlagsEnabled(Flags, flags); }
};

using MessageDelegate = std::function<void(const IncomingMessageData&)>;

} // namespace Skarn
