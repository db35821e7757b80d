#pragma once

#include "net/protocol/MessageInfo.h"

#include <deque>

namespace Skarn {

/// The messages to and from one peer. One travels in each direction at a time.
class MessageQueue {
public:
    static constexpr char SPECIAL_QUEUE_NAME[] = "GLOBAL_MESSAGE_QUEUE";

    explicit MessageQueue(std::string name);

    const std::string& Name() const { return m_name; }
    bool IsGlobalQueue() const { return m_name == SPECIAL_QUEUE_NAME; }
    bool IsValid() const;

    void AddOutMessage(std::shared_ptr<MessageInfo> record) { m_waiting.push_back(std::move(record)); }
    /// The outgoing record in flight, if any.
    std::shared_ptr<MessageInfo> PendingMessage() const;
    /// The same, after starting the next waiting record when none is in flight.
    std::shared_ptr<MessageInfo> NextMessage();

    const std::shared_ptr<MessageInfo>& InMessage() const { return m_inMessage; }
    /// Makes the incoming slot wait for that id, unless it still waits for another.
    bool AddInMessage(std::uint64_t messageId);
    void ClearInMessage();

private:
    std::string m_name;
    std::deque<std::shared_ptr<MessageInfo>> m_waiting;
    std::shared_ptr<MessageInfo> m_pending;
    std::shared_ptr<MessageInfo> m_inMessage;
};

} // namespace Skarn
