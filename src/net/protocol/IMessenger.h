#pragma once

#include "net/protocol/MessageTypes.h"
#include "platform/backend/BackendMessage.h"
#include "platform/codec/Json.h"

namespace Skarn {

/// Sends room messages. A blank recipient is the only peer, or everyone.
class IMessenger {
public:
    virtual ~IMessenger() = default;

    virtual bool TransmitMessage(const BackendMessage& message, const std::string& recipient) = 0;
    virtual bool TransmitMessage(
        EMessageType type, const Json& message, EServerFlags appliedFlags, const std::string& recipient) = 0;
};

} // namespace Skarn
