#pragma once

#include "engine/Event.h"
#include "net/protocol/ITimedCallback.h"
#include "platform/backend/BackendMessage.h"

#include <optional>

namespace Skarn {

enum class EMessageState { Unknown, SendNOTE, SendACK, Transfer, RcvNOTE, RcvACK, Delivered };

/// The state of one message on its way.
class MessageFSM {
public:
    virtual ~MessageFSM() = default;

    EMessageState State() const { return m_state; }
    void ChangeState(EMessageState state);
    virtual void Complete() { onStateChanged.Clear(); }

    /// The old state and the new one.
    Event<EMessageState, EMessageState> onStateChanged;

private:
    EMessageState m_state = EMessageState::Unknown;
};

/// One queued or received message, with the timer that repeats its current step.
class MessageInfo final : public MessageFSM {
public:
    /// Appends the id to the message's values.
    MessageInfo(std::uint64_t messageId, std::optional<BackendMessage> message, std::string recipient);
    ~MessageInfo() override { StopTimer(); }

    std::uint64_t MessageId() const { return m_messageId; }
    const std::optional<BackendMessage>& Message() const { return m_message; }
    /// The peer's name; empty for the global peer.
    const std::string& Recipient() const { return m_recipient; }
    bool Delivered() const { return State() == EMessageState::Delivered; }
    /// Whether the record is still on its way and well formed.
    bool MessageValid() const;

    void SetMessage(BackendMessage message);
    void SetTimer(std::shared_ptr<ITimedCallback> handle);
    void StopTimer();
    void Complete() override;

private:
    std::uint64_t m_messageId;
    std::optional<BackendMessage> m_message;
    std::string m_recipient;
    std::shared_ptr<ITimedCallback> m_timer;
};

namespace MessageInfoHelper {

inline bool IsValid(const std::shared_ptr<MessageInfo>& record)
{
    return record && record->MessageValid();
}

} // namespace MessageInfoHelper
} // namespace Skarn
