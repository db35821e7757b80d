/*
 * Tracks one message through its delivery states, raising an event when the state really changes,
 * and owns the timer that repeats its current step. Setting the message also marks the record
 * Delivered; Complete empties it.
 */
#include "net/protocol/MessageInfo.h"

namespace Skarn {

void MessageFSM::ChangeState(EMessageState state)
{
    const EMessageState oldState = std::exchange(m_state, state);
    if (oldState != state)
        onStateChanged.Raise(oldState, state);
}

MessageInfo::MessageInfo(std::uint64_t messageId, std::optional<BackendMessage> message, std::string recipient)
    : m_messageId(messageId)
    , m_message(std::move(message))
    , m_recipient(std::move(recipient))
{
    // After data at 0 and flags at 1, the id lands at MESSAGE_ID_INDEX, 2.
    if (m_message)
        m_message->Add(m_messageId);
}

bool MessageInfo::MessageValid() const
{
    return m_messageId != 0 && !Delivered() && (!m_message || m_message->Count() > 0);
}

void MessageInfo::SetMessage(BackendMessage message)
{
    m_message = std::move(message);
    ChangeState(EMessageState::Delivered);
}

void MessageInfo::SetTimer(std::shared_ptr<ITimedCallback> handle)
{
    // Otherwise the old timer would run on beside the new one.
    StopTimer();
    m_timer = std::move(handle);
}

void MessageInfo::StopTimer()
{
    if (m_timer)
        m_timer->Stop();
}

void MessageInfo::Complete()
{
    MessageFSM::Complete();
    m_messageId = 0;
    m_message.reset();
    m_recipient.clear();
}

} // namespace Skarn
