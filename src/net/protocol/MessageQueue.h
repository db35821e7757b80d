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
    /// Makes the incoming slot wait for that id, unless it still waits for another or has taken that id before.
    bool AddInMessage(std::uint64_t messageId);
    void ClearInMessage();

    /// Whether a message with that id, or with a later one, has been taken since the incoming side was last reset. A
    /// peer's ids rise in the order of its messages, so an older one that comes after a newer one counts as taken.
    bool HasTaken(std::uint64_t messageId) const { return messageId != 0 && messageId <= m_lastTaken; }
    void MarkTaken(std::uint64_t messageId);
    /// Empties the incoming slot and forgets the ids taken, for a new connection whose ids start again.
    void ResetIncoming();

private:
    std::string m_name;
    std::deque<std::shared_ptr<MessageInfo>> m_waiting;
    std::shared_ptr<MessageInfo> m_pending;
    std::shared_ptr<MessageInfo> m_inMessage;
    /// The highest id taken, so that a peer that announces it again, or an older one, is not heard.
    std::uint64_t m_lastTaken = 0;
};

} // namespace Skarn
