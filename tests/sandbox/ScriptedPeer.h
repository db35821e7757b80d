#pragma once

#include "data/blessing/BlessResult.h"
#include "net/protocol/MessageHelpers.h"
#include "net/protocol/ReliableMessageTransport.h"
#include "platform/backend/Backend.h"
#include "sandbox/SandboxContext.h"

namespace Skarn {

/// A player in a battle room. It records every message and answers as the game does, for as long as it is told to.
class ScriptedPeer final : IMessenger {
public:
    ScriptedPeer(std::string userId, std::shared_ptr<IRoomConnection> connection, SandboxContext& context);

    void Send(EMessageType type, const Json& payload = Json::object(), EServerFlags flags = EServerFlags::None);
    void Disconnect() { m_connection->Disconnect(); }
    bool IsConnected() const { return m_connection->Connected(); }

    /// The messages so far, each as "Round" or "Bless RDY".
    std::vector<std::string> Steps() const;
    int Count(const std::string& step) const;
    /// Throws when there is none.
    const IncomingMessageData& Last(const std::string& step) const;

    const std::string UserId;
    std::vector<IncomingMessageData> Received;

    /// Chosen in this order.
    std::vector<std::string> Team = {"chev_01", "mage_01", "orc_01"};
    std::vector<float> Taps = {0, 0, 0, 0, 0};
    /// The step that the peer leaves unanswered.
    std::string SilentAt;
    /// Chooses for the other side too, and only watches the blessings, as in training.
    bool PlaysBothSides = false;

private:
    bool TransmitMessage(const BackendMessage& message, const std::string& recipient) override;
    bool TransmitMessage(EMessageType type, const Json& message, EServerFlags flags, const std::string& to) override;
    void Answer(const IncomingMessageData& message);

    std::shared_ptr<IRoomConnection> m_connection;
    ReliableMessageTransport m_transport;
    std::vector<Subscription> m_subscriptions;
    std::map<std::string, std::uint32_t> m_curveVersions;
    std::size_t m_chosenCount = 0;
};

} // namespace Skarn
