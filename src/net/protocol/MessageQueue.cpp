/*
 * Holds the traffic with one peer: a line of waiting outgoing records, the one in flight and one
 * incoming slot. A record in flight gives way to the next only once it is Delivered.
 */
#include "net/protocol/MessageQueue.h"

#include "core/helpers/StringHelpers.h"

#include <algorithm>

namespace Skarn {

MessageQueue::MessageQueue(std::string name)
    : m_name(std::move(name))
{
}

bool MessageQueue::IsValid() const
{
    return StringHelpers::IsValid(m_name) && std::ranges::all_of(m_waiting, MessageInfoHelper::IsValid);
}

std::shared_ptr<MessageInfo> MessageQueue::PendingMessage() const
{
    // A delivered record stays in m_pending until NextMessage replaces it, but no longer counts.
    return m_pending && !m_pending->Delivered() ? m_pending : nullptr;
}

std::shared_ptr<MessageInfo> MessageQueue::NextMessage()
{
    if (!PendingMessage() && !m_waiting.empty()) {
        m_pending = std::move(m_waiting.front());
        m_waiting.pop_front();
    }
    return PendingMessage();
}

bool MessageQueue::AddInMessage(std::uint64_t messageId)
{
    // With 7 as the last id taken, an announcement of 5 or 7 is refused. So is a repeat of the id
    // still awaited, which leaves the slot untouched.
    if ((m_inMessage && !m_inMessage->Delivered()) || HasTaken(messageId))
        return false;
    ClearInMessage();
    if (messageId == 0)
        return false;
    m_inMessage = std::make_shared<MessageInfo>(messageId, std::nullopt, IsGlobalQueue() ? "" : m_name);
    return true;
}

void MessageQueue::MarkTaken(std::uint64_t messageId)
{
    m_lastTaken = std::max(m_lastTaken, messageId);
}

void MessageQueue::ResetIncoming()
{
    ClearInMessage();
    m_lastTaken = 0;
}

void MessageQueue::ClearInMessage()
{
    if (const auto record = std::exchange(m_inMessage, nullptr)) {
        record->StopTimer();
        record->Complete();
    }
}

} // namespace Skarn
