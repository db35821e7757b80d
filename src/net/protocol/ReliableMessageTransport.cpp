/*
 * Runs a four-step exchange for each reliable message. The sender announces an id with DataNotif,
 * gets DataAck, pushes the data until DeliveryNotif comes back, and closes with DeliveryAck. Each
 * peer has its own queue, and the next record starts when the one in flight is delivered. Timers
 * call the same sending methods again, which read the record's state to choose what to send.
 * Messages without the Reliable flag skip the queues in both directions.
 */
#include "net/protocol/ReliableMessageTransport.h"

#include "core/helpers/StringHelpers.h"
#include "net/protocol/MessageHelpers.h"

#include <algorithm>

namespace Skarn {
namespace {

bool IsReliable(const BackendMessage& message)
{
    return EnumHelpers::FlagsEnabled(MessageHelpers::GetFlags(message), EServerFlags::Reliable);
}

// An answer counts only for the record in flight and the step it is at. A second DataAck for id 4
// finds that record already in Transfer and is ignored, so the data is not pushed an extra time.
bool IsAt(const std::shared_ptr<MessageInfo>& record, std::uint64_t id, EMessageState state)
{
    return record && record->MessageId() == id && record->State() == state;
}

} // namespace

// The collaborators are held as plain pointers and not owned, so they must stay alive while the
// transport uses them. Only `players` may be null.
ReliableMessageTransport::ReliableMessageTransport(IMessenger& messenger, const IParticipantsProvider* players,
    ITimedCallbackProvider& scheduler, ISkarnLogger& logger)
    : m_messenger(&messenger)
    , m_players(players)
    , m_scheduler(&scheduler)
    , m_logger(&logger)
{
    Configure(TransportVars::Defaults());
}

ReliableMessageTransport& ReliableMessageTransport::Configure(const ITransportVariables& vars)
{
    // Timers already armed keep their period; the new values apply from the next one scheduled.
    m_vars = TransportVars(vars);
    m_logger->Log("ReliableMessageTransport. Configured: " + m_vars.ToString());
    return *this;
}

ReliableMessageTransport& ReliableMessageTransport::SetMessenger(IMessenger& messenger)
{
    m_messenger = &messenger;
    return *this;
}

ReliableMessageTransport& ReliableMessageTransport::SetScheduler(ITimedCallbackProvider& scheduler)
{
    m_scheduler = &scheduler;
    return *this;
}

ReliableMessageTransport& ReliableMessageTransport::SetLogger(ISkarnLogger& logger)
{
    m_logger = &logger;
    return *this;
}

ReliableMessageTransport& ReliableMessageTransport::SetPlayers(const IParticipantsProvider* players)
{
    m_players = players;
    return *this;
}

bool ReliableMessageTransport::TransmitMessage(const BackendMessage& message, const std::string& recipient)
{
    if (StringHelpers::IsValid(recipient) || !m_players)
        return SendMessageQueued(message, recipient) != 0;
    // Each player gets a record and an id of their own. The loop ends at the first refusal, and an
    // empty list gives true.
    return std::ranges::all_of(m_players->Players(),
        [&](const IServerPlayer* player) { return SendMessageQueued(message, player->UserId()) != 0; });
}

bool ReliableMessageTransport::TransmitMessage(
    EMessageType type, const Json& message, EServerFlags appliedFlags, const std::string& recipient)
{
    return TransmitMessage(MessageHelpers::CreateMessage(type, message, appliedFlags, true), recipient);
}

void ReliableMessageTransport::OnMessageReceived(const std::string& senderId, const BackendMessage& message)
{
    try {
        const std::optional<EMessageType> type = EnumHelpers::TryToEnum<EMessageType>(message.Type());
        // The four control types must keep adjacent values, 3 to 6, for this range test to hold.
        // They carry an id where other messages carry their payload.
        if (type && *type >= EMessageType::DataNotif && *type <= EMessageType::DeliveryAck)
            ReceiveControl(*type, message.GetULong(MessageFields::DATA_INDEX), QueueOf(senderId));
        else
            ReceiveData(senderId, message, type.has_value());
    } catch (const std::exception& failure) {
        m_logger->LogError(std::string("ReliableMessageTransport. Unable to proceed message: ") + failure.what());
    }
}

std::uint64_t ReliableMessageTransport::SendMessageQueued(const BackendMessage& message, const std::string& recipient)
{
    // The direct path returns a nonzero id, so callers that compare with 0 count it as sent.
    if (!IsReliable(message)) {
        m_messenger->TransmitMessage(message, recipient);
        return UNQUEUED_ID;
    }

    MessageQueue& queue = QueueOf(recipient);
    if (!queue.IsValid())
        return 0;

    // Counting starts at 1, which leaves 0 free to mean refused. The counter is shared by all
    // queues: if two players are sent one message as 5 and 6, each sees gaps, but still rising
    // ids.
    const std::uint64_t id = ++m_lastUsedId;
    const auto record = std::make_shared<MessageInfo>(id, message, recipient);
    record->ChangeState(EMessageState::SendNOTE);
    queue.AddOutMessage(record);
    // Does nothing while another record is in flight; the new one then waits its turn.
    ProceedMessageQueue(queue);
    return id;
}

MessageQueue& ReliableMessageTransport::QueueOf(const std::string& peer)
{
    const std::string name = StringHelpers::IsValid(peer) ? peer : MessageQueue::SPECIAL_QUEUE_NAME;
    // Timer callbacks keep references to the queue. They stay valid because a std::map does not
    // move its elements on insertion and no queue is ever erased.
    return m_queues.try_emplace(name, name).first->second;
}

void ReliableMessageTransport::ProceedMessageQueue(MessageQueue& queue)
{
    if (!queue.PendingMessage())
        ProceedPendingMessage(queue);
}

void ReliableMessageTransport::ProceedPendingMessage(MessageQueue& queue)
{
    // Gives the record already in flight, when its timer has fired or its state has changed, or
    // else starts the next one.
    const auto record = queue.NextMessage();
    if (!MessageInfoHelper::IsValid(record))
        return;

    // The repetition is armed first, so that it also follows a send that throws.
    const bool isAnnounced = record->State() == EMessageState::Transfer;
    // By default an announcement is repeated after 1 second and a push after 5.
    const float period = isAnnounced ? m_vars.DataPushPeriod() : m_vars.DataNotificationPeriod();
    record->SetTimer(m_scheduler->ScheduleCallback(period, [this, &queue] { ProceedPendingMessage(queue); }));
    if (isAnnounced)
        m_messenger->TransmitMessage(*record->Message(), record->Recipient());
    else
        SendControl(EMessageType::DataNotif, record->MessageId(), record->Recipient());
}

void ReliableMessageTransport::ReceiveControl(EMessageType type, std::uint64_t id, MessageQueue& queue)
{
    // This copy keeps the record alive if a subscriber to the event below sends to the same peer
    // and so puts the next record in its place.
    const auto pending = queue.PendingMessage();
    switch (type) {
    case EMessageType::DataNotif:
        if (queue.AddInMessage(id))
            queue.InMessage()->ChangeState(EMessageState::Transfer);
        // Acknowledged even when the slot refuses the id, since the earlier DataAck may have been
        // lost. For an id already taken, this leads the peer to push again, and ReceiveData then
        // answers with DeliveryNotif.
        SendControl(EMessageType::DataAck, id, queue.Name());
        break;
    case EMessageType::DataAck:
        if (IsAt(pending, id, EMessageState::SendNOTE)) {
            pending->ChangeState(EMessageState::Transfer);
            // Pushes the data at once instead of waiting for the announcement timer, which is
            // replaced on the way.
            ProceedPendingMessage(queue);
        }
        break;
    case EMessageType::DeliveryNotif:
        if (IsAt(pending, id, EMessageState::Transfer)) {
            pending->StopTimer();
            pending->ChangeState(EMessageState::Delivered);
            onMessageDelivered.Raise(*pending);
            ProceedMessageQueue(queue);
        }
        // Sent for a repeated notice too, when the record is no longer pending; without it the
        // peer would go on repeating.
        SendControl(EMessageType::DeliveryAck, id, queue.Name());
        break;
    default:
        // This is DeliveryAck, the last of the four control types. The id test keeps a late one
        // from emptying a slot that already waits for a newer message.
        if (queue.InMessage() && queue.InMessage()->MessageId() == id)
            queue.ClearInMessage();
    }
}

void ReliableMessageTransport::ReceiveData(const std::string& senderId, const BackendMessage& message, bool isKnown)
{
    const std::uint64_t id = MessageHelpers::GetId(message);
    if (id == 0 || !IsReliable(message)) {
        if (!isKnown) {
            DropUnknown(id, message);
            return;
        }
        // This record lives only for the duration of the call, so a subscriber must copy what it
        // wants to keep.
        MessageInfo record(id, message, senderId);
        record.ChangeState(EMessageState::Delivered);
        onMessageReceived.Raise(record);
        return;
    }

    MessageQueue& queue = QueueOf(senderId);
    // A shared copy, so that the record outlives a reset of the queue made by a subscriber.
    const auto slot = queue.InMessage();
    if (!MessageInfoHelper::IsValid(slot) || slot->MessageId() != id) {
        // A peer that announced a message again, after it was taken, hears that it arrived, so that it stops pushing;
        // so does one that sends an older message after a newer, which is dropped all the same.
        if (queue.HasTaken(id) && !(slot && slot->MessageId() == id)) {
            m_logger->LogWarning("ReliableMessageTransport. Dropped message " + std::to_string(id)
                + ": its id is not above the last one taken");
            SendControl(EMessageType::DeliveryNotif, id, senderId);
        }
        return;
    }
    // Taken before anything is sent or raised: if a subscriber throws, the message still counts as
    // received and is not handed on again.
    queue.MarkTaken(id);
    slot->SetMessage(message);
    // A message of a type that this side does not know is confirmed all the same, so that the peer stops repeating it
    // and goes on with the next; only then is it dropped.
    SendDeliveryNotification(*slot);
    if (isKnown)
        onMessageReceived.Raise(*slot);
    else
        DropUnknown(id, message);
}

void ReliableMessageTransport::DropUnknown(std::uint64_t id, const BackendMessage& message)
{
    m_logger->LogWarning("ReliableMessageTransport. Dropped message " + std::to_string(id) + " of unknown type '"
        + message.Type() + "'");
}

void ReliableMessageTransport::ResetIncoming()
{
    // Outgoing records and the counter for new ids are left as they are.
    for (auto& [name, queue] : m_queues)
        queue.ResetIncoming();
}

void ReliableMessageTransport::SendDeliveryNotification(MessageInfo& record)
{
    // The timer ends with the record, and when the record leaves its slot.
    record.SetTimer(m_scheduler->ScheduleCallback(
        m_vars.DeliveryNotificationPeriod(), [this, &record] { SendDeliveryNotification(record); }));
    // Sent after the timer is armed, so a send that throws is still repeated.
    SendControl(EMessageType::DeliveryNotif, record.MessageId(), record.Recipient());
}

void ReliableMessageTransport::SendControl(EMessageType type, std::uint64_t id, const std::string& recipient)
{
    // Goes straight to the messenger: a control message is never queued or confirmed itself.
    m_messenger->TransmitMessage(MessageHelpers::CreateRawMessage(type, id), recipient);
}

bool ClientMessageTransport::TransmitMessage(const BackendMessage& message, const std::string&)
{
    // The recipient is dropped, so reliable messages all share the global queue, and a
    // participants provider is not consulted.
    return SendMessageQueued(message, {}) != 0;
}

bool ClientMessageTransport::TransmitMessage(
    EMessageType type, const Json& message, EServerFlags appliedFlags, const std::string& recipient)
{
    return TransmitMessage(MessageHelpers::CreateMessage(type, message, appliedFlags), recipient);
}

} // namespace Skarn
