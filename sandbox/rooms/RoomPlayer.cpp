/*
 * Carries messages between a room and one client connection by way of a reliable transport.
 * Outgoing ones go from Send or SendBuilt into the transport, which hands them back to
 * TransmitMessage for the connection. Incoming ones go from Receive through the transport to
 * OnDelivered and on to the room. Simulated faults act along the way: a cut in either direction,
 * the fate of a delivered message, and a message id that is repeated on the wire.
 */
#include "sandbox/rooms/RoomPlayer.h"

#include "net/protocol/JSONFields.h"
#include "net/protocol/MessageHelpers.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/backend/ClientConnection.h"
#include "sandbox/rooms/Room.h"

#include <fmt/format.h>

namespace Skarn {
namespace {

/// The same message with another id in one of its positions.
BackendMessage WithId(const BackendMessage& message, std::size_t index, std::uint64_t id)
{
    std::vector<BackendMessage::Value> values = message.Values();
    // Throws if the message has no such position, so callers first make sure that the id is there.
    values.at(index) = id;
    return BackendMessage(message.Type(), std::move(values));
}

} // namespace

RoomPlayer::RoomPlayer(ClientConnection& connection, Room& room, TextMap joinData)
    : m_connection(connection)
    , m_room(room)
    , m_joinData(std::move(joinData))
    , m_transport(*this, nullptr, room.Context().Clock, room.Context().Logger)
{
    // Both subscriptions capture this object. They are declared after the transport and so end
    // before it is destroyed.
    m_received =
        m_transport.onMessageReceived.Subscribe([this](const MessageInfo& record) { OnDelivered(*record.Message()); });
    m_confirmed = m_transport.onMessageDelivered.Subscribe([this](const MessageInfo& record) {
        // Stores the id as the client saw it. If message 7 went out as 6, its confirmation stores
        // 6, and a later slip would repeat 6 again.
        m_lastConfirmedId = m_slip && m_slip->Real == record.MessageId() ? m_slip->Shown : record.MessageId();
    });
}

const std::string& RoomPlayer::UserId() const
{
    return m_connection.UserId();
}

bool RoomPlayer::Allows(const std::string& capability) const
{
    const auto found = m_joinData.find(capability);
    // The match is exact: "true" or "1" does not count.
    return found != m_joinData.end() && found->second == "True";
}

void RoomPlayer::Send(EMessageType type, const Json& payload, EServerFlags flags)
{
    IncomingMessageData message{.Code = type, .Flags = flags, .Data = payload};
    SandboxFaults& faults = m_room.Context().Faults;
    faults.OnSending.Raise(message);
    // The false marks outgoing traffic; OnDelivered passes true. Compression is added only
    // afterwards, so it is not among the flags reported here.
    faults.OnRoomTraffic.Raise({m_room.Setup().Type, false, message});
    if (Allows(JSONFields::ALLOW_COMPRESSION))
        message.Flags |= EServerFlags::AllowDataCompression;
    m_transport.TransmitMessage(message.Code, message.Data, message.Flags, {});
}

void RoomPlayer::SendBuilt(const BackendMessage& message)
{
    m_transport.TransmitMessage(message, {});
}

void RoomPlayer::SendRaw(const BackendMessage& message)
{
    if (SurvivesCut())
        m_connection.Send(message);
}

void RoomPlayer::Disconnect(const std::string& reason)
{
    m_connection.Close(reason);
}

void RoomPlayer::Receive(const BackendMessage& message)
{
    // The cut comes before the transport, so a message lost to it is neither acknowledged nor
    // delivered. Ids are translated back first, as the transport knows only its own.
    if (SurvivesCut())
        m_transport.OnMessageReceived({}, TakenAs(message));
}

bool RoomPlayer::TransmitMessage(const BackendMessage& message, const std::string&)
{
    // The transport calls this for whatever it puts on the wire, its delivery steps included. The
    // recipient is ignored, since there is just one client behind this connection. The result
    // tells the transport whether the connection is still open after the attempt.
    SendRaw(ShownAs(message));
    return !m_connection.IsClosed();
}

bool RoomPlayer::TransmitMessage(
    EMessageType type, const Json& message, EServerFlags appliedFlags, const std::string& recipient)
{
    return TransmitMessage(MessageHelpers::CreateMessage(type, message, appliedFlags), recipient);
}

void RoomPlayer::OnDelivered(const BackendMessage& message)
{
    // The transport may still deliver after a disconnect; the room must not act on that.
    if (m_connection.IsClosed())
        return;

    SandboxContext& context = m_room.Context();
    const EMessageType type = MessageHelpers::GetCode(message);
    // Icmp messages are exempt, so they do not ask for a fate at all. For the other types, any
    // fate but Handled keeps the message from the room, and Dropped also ends the connection.
    const auto fate = type == EMessageType::Icmp ? SandboxFaults::EFate::Handled : context.Faults.TakeFateOf(type);
    if (fate == SandboxFaults::EFate::Dropped)
        Disconnect("Connection lost");
    if (fate != SandboxFaults::EFate::Handled)
        return;

    // Parsing and handling share one guard: a failure in either disconnects this player and leaves
    // the room open for the others.
    try {
        context.Logger.LogVerbose(fmt::format("{} sends {} to {}", UserId(), message.Type(), m_room.Setup().Type));
        const IncomingMessageData parsed = MessageHelpers::ParseMessage(message);
        context.Faults.OnRoomTraffic.Raise({m_room.Setup().Type, true, parsed, MessageHelpers::GetId(message)});
        m_room.Receive(*this, parsed);
    } catch (const std::exception& failure) {
        context.Logger.LogWarning(fmt::format("{} of {} failed: {}", message.Type(), UserId(), failure.what()));
        Disconnect("Unusable message");
    }
}

bool RoomPlayer::SurvivesCut()
{
    // A cut is asked for only while the connection is open, so a closed one cannot take it. The
    // state is read again below because Disconnect may just have changed it.
    if (!m_connection.IsClosed() && m_room.Context().Faults.TakeCut())
        Disconnect("Connection lost");
    return !m_connection.IsClosed();
}

BackendMessage RoomPlayer::ShownAs(const BackendMessage& message)
{
    using enum EMessageType;
    const EMessageType type = MessageHelpers::GetCode(message);
    // Starts a slip when a message is announced. With 6 confirmed last and 7 announced, the slip
    // is Real 7, Shown 6. An announcement of 7 sent again keeps that slip instead of asking for
    // another. The fault is asked for last, so it is not taken when a slip is impossible, as
    // before the first confirmation.
    if (type == DataNotif && message.HasULong(MessageFields::DATA_INDEX) && m_lastConfirmedId != 0
        && !(m_slip && m_slip->Real == message.GetULong(MessageFields::DATA_INDEX))
        && m_room.Context().Faults.TakeRepeatedId())
        m_slip = Slip{message.GetULong(MessageFields::DATA_INDEX), m_lastConfirmedId};
    if (!m_slip)
        return message;

    // The announcement and its answer carry the id first; the message itself carries it after its payload.
    if ((type == DataNotif || type == DeliveryAck) && message.HasULong(MessageFields::DATA_INDEX)
        && message.GetULong(MessageFields::DATA_INDEX) == m_slip->Real)
        return WithId(message, MessageFields::DATA_INDEX, m_slip->Shown);
    // The steps of delivery are left out here because they carry the id they speak of in another
    // position.
    if ((type < DataNotif || type > DeliveryAck) && MessageHelpers::GetId(message) == m_slip->Real)
        return WithId(message, MessageFields::MESSAGE_ID_INDEX, m_slip->Shown);
    return message;
}

BackendMessage RoomPlayer::TakenAs(const BackendMessage& message) const
{
    using enum EMessageType;
    const EMessageType type = MessageHelpers::GetCode(message);
    // The reverse of ShownAs for the client's answers: with 7 shown as 6, an answer about 6
    // reaches the transport as one about 7. Other types pass unchanged, so the ids of messages
    // that the client itself announces are not touched.
    if (m_slip && (type == DataAck || type == DeliveryNotif) && message.HasULong(MessageFields::DATA_INDEX)
        && message.GetULong(MessageFields::DATA_INDEX) == m_slip->Shown)
        return WithId(message, MessageFields::DATA_INDEX, m_slip->Real);
    return message;
}

} // namespace Skarn
