#pragma once

#include "core/log/ISkarnLogger.h"
#include "net/protocol/IMessenger.h"
#include "net/protocol/MessageQueue.h"
#include "net/protocol/ServerPlayers.h"
#include "net/protocol/TransportVars.h"

#include <map>

namespace Skarn {

/// Delivers each message flagged Reliable once and in order: it is announced, pushed and confirmed, and every step is
/// repeated until it is answered. Other messages pass straight through. A transport serves one connection, lives on
/// one thread, and must not be destroyed from inside its events.
class ReliableMessageTransport : public IMessenger {
public:
    /// What SendMessageQueued gives for a message that went out directly.
    static constexpr std::uint64_t UNQUEUED_ID = ~0ULL;

    ReliableMessageTransport(IMessenger& messenger, const IParticipantsProvider* players,
        ITimedCallbackProvider& scheduler, ISkarnLogger& logger);

    const ITransportVariables& Vars() const { return m_vars; }
    ReliableMessageTransport& Configure(const ITransportVariables& vars);
    ReliableMessageTransport& SetMessenger(IMessenger& messenger);
    ReliableMessageTransport& SetScheduler(ITimedCallbackProvider& scheduler);
    ReliableMessageTransport& SetLogger(ISkarnLogger& logger);
    ReliableMessageTransport& SetPlayers(const IParticipantsProvider* players);

    /// With a participants provider, a blank recipient means each participant.
    bool TransmitMessage(const BackendMessage& message, const std::string& recipient) override;
    /// Always reliable, and compressed when the flags allow it.
    bool TransmitMessage(
        EMessageType type, const Json& message, EServerFlags appliedFlags, const std::string& recipient) override;

    /// Takes every message that arrives on the connection. A failure, a subscriber's included, is logged. A message
    /// is handed on once, however often its id is announced again. One whose type is no member of EMessageType goes
    /// through delivery like any other, confirmed under its id, and is then logged and dropped.
    void OnMessageReceived(const std::string& senderId, const BackendMessage& message);
    /// For a new connection, on which the peer's ids start again: forgets what was received on the last one.
    void ResetIncoming();

    /// An outgoing reliable message was confirmed.
    Event<const MessageInfo&> onMessageDelivered;
    /// A data message has arrived; the record is Delivered and holds it.
    Event<const MessageInfo&> onMessageReceived;

protected:
    /// The id given to the message; 0 when it was refused.
    std::uint64_t SendMessageQueued(const BackendMessage& message, const std::string& recipient);

private:
    MessageQueue& QueueOf(const std::string& peer);
    void ProceedMessageQueue(MessageQueue& queue);
    void ProceedPendingMessage(MessageQueue& queue);
    void ReceiveControl(EMessageType type, std::uint64_t id, MessageQueue& queue);
    /// `isKnown` tells whether the type is a member of EMessageType; a message of another type is never handed on.
    void ReceiveData(const std::string& senderId, const BackendMessage& message, bool isKnown);
    void DropUnknown(std::uint64_t id, const BackendMessage& message);
    void SendDeliveryNotification(MessageInfo& record);
    void SendControl(EMessageType type, std::uint64_t id, const std::string& recipient);

    IMessenger* m_messenger;
    const IParticipantsProvider* m_players;
    ITimedCallbackProvider* m_scheduler;
    ISkarnLogger* m_logger;
    TransportVars m_vars;
    std::uint64_t m_lastUsedId = 0;
    std::map<std::string, MessageQueue> m_queues;
};

/// The client's transport: it has one peer, never compresses, and leaves the Reliable flag to its caller.
class ClientMessageTransport final : public ReliableMessageTransport {
public:
    using ReliableMessageTransport::ReliableMessageTransport;

    bool TransmitMessage(const BackendMessage& message, const std::string& recipient) override;
    bool TransmitMessage(
        EMessageType type, const Json& message, EServerFlags appliedFlags, const std::string& recipient) override;
};

} // namespace Skarn
