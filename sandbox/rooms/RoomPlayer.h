#pragma once

#include "net/protocol/IncomingMessageData.h"
#include "net/protocol/ReliableMessageTransport.h"
#include "platform/backend/Backend.h"

#include <optional>

namespace Skarn {

class ClientConnection;
class Room;

/// One connection of one user to a room, with its own reliable transport.
class RoomPlayer final : public IServerPlayer, IMessenger {
public:
    RoomPlayer(ClientConnection& connection, Room& room, TextMap joinData);

    /// The id under which the connection was authenticated.
    const std::string& UserId() const override;
    const TextMap& JoinData() const { return m_joinData; }
    /// Whether the join data hold "True" under a key such as "allow_parallel".
    bool Allows(const std::string& capability) const;
    Room& JoinedRoom() const { return m_room; }

    /// Sends reliably and in order, compressed when the player allows it.
    void Send(EMessageType type, const Json& payload, EServerFlags flags = EServerFlags::None);
    /// Sends a message as it is built, reliably and in order when it is flagged Reliable: for one of a type that
    /// EMessageType does not name, as a newer server might send.
    void SendBuilt(const BackendMessage& message);
    /// Sends at once, ahead of whatever is queued: for pings.
    void SendRaw(const BackendMessage& message);
    /// The room hears of it later, through OnLeft.
    void Disconnect(const std::string& reason);

    /// Takes a message from the connection.
    void Receive(const BackendMessage& message);

private:
    bool TransmitMessage(const BackendMessage& message, const std::string& recipient) override;
    bool TransmitMessage(
        EMessageType type, const Json& message, EServerFlags appliedFlags, const std::string& recipient) override;
    void OnDelivered(const BackendMessage& message);
    bool SurvivesCut();
    /// What a message looks like on the wire, and what a wire id stands for, while an id slips.
    BackendMessage ShownAs(const BackendMessage& message);
    BackendMessage TakenAs(const BackendMessage& message) const;

    ClientConnection& m_connection;
    Room& m_room;
    TextMap m_joinData;
    ReliableMessageTransport m_transport;
    Subscription m_received;
    Subscription m_confirmed;
    /// The id on the wire of the last message that the client confirmed.
    std::uint64_t m_lastConfirmedId = 0;
    /// A message of the transport that goes under the id of an earlier one.
    struct Slip {
        std::uint64_t Real = 0;
        std::uint64_t Shown = 0;
    };
    std::optional<Slip> m_slip;
};

} // namespace Skarn
