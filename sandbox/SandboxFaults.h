#pragma once

#include "engine/Event.h"
#include "net/protocol/IncomingMessageData.h"
#include "platform/backend/BackendError.h"

#include <map>
#include <optional>

namespace Skarn {

/// Misfortunes that a test arranges for the clients. Each happens once.
class SandboxFaults {
public:
    enum class EFate { Handled, Ignored, Dropped };

    /// The next request to a room (of that type, if one is given) is lost, and its connection with it.
    void DropNextRequest(std::optional<EMessageType> type = {}) { m_nextRequest = {EFate::Dropped, type}; }
    /// The next request to a room (of that type, if one is given) arrives and is never answered.
    void IgnoreNextRequest(std::optional<EMessageType> type = {}) { m_nextRequest = {EFate::Ignored, type}; }
    /// Cuts a room connection in place of its n-th message from now, counted from 1 over both directions. The steps
    /// of reliable delivery count as messages.
    void CutConnectionAt(int messageNumber) { m_messagesUntilCut = messageNumber; }
    /// The next backend operation of that name, such as "createRoom", fails.
    void FailNext(const std::string& operation, EBackendErrorCode code) { m_failures[operation] = code; }
    /// Until called with none, every `authenticate` is refused with that code, as by a server that no longer takes
    /// the client's key.
    void RefuseLogins(std::optional<EBackendErrorCode> code) { m_loginRefusal = code; }
    bool IsCutPending() const { return m_messagesUntilCut > 0; }
    /// While stalled, the backend hangs behind live WebSockets, as a server that stops answering: pings are answered,
    /// but the frames that come in are never served, and no room message goes out.
    void SetStalled(bool isStalled) { m_isStalled = isStalled; }
    bool IsStalled() const { return m_isStalled; }
    /// The next `count` reliable messages from rooms each go out under the id of the last one that their client
    /// confirmed, as from a server whose count slipped. A client takes none of them.
    void RepeatDeliveredIds(int count) { m_repeatedIds = count; }

    EFate TakeFateOf(EMessageType request)
    {
        if (m_nextRequest.Type.value_or(request) != request)
            return EFate::Handled;
        return std::exchange(m_nextRequest, {}).Fate;
    }

    bool TakeCut() { return IsCutPending() && --m_messagesUntilCut == 0; }
    bool TakeRepeatedId() { return m_repeatedIds > 0 && m_repeatedIds-- > 0; }

    std::optional<EBackendErrorCode> TakeFailureOf(const std::string& operation)
    {
        if (operation == "authenticate" && m_loginRefusal)
            return m_loginRefusal;
        const auto failure = m_failures.extract(operation);
        return failure ? std::optional(failure.mapped()) : std::nullopt;
    }

    /// Raised for each message that a room is about to send. A listener may note it, or spoil it.
    Event<IncomingMessageData&> OnSending;

    /// One message between a room and a player, as the room sends it or takes it: after the misfortunes above, and
    /// without the steps of reliable delivery.
    struct RoomTraffic {
        const std::string& RoomType;
        bool IsFromClient;
        const IncomingMessageData& Message;
        /// The id that reliable delivery gave a client's message: 0 for one that came past it.
        std::uint64_t ReliableId = 0;
    };
    /// Raised for each message that a room sends or takes, to keep a record of a session.
    Event<const RoomTraffic&> OnRoomTraffic;
    /// Raised for each backend request with its answer, both as frames. A listener may note them, or answer otherwise.
    Event<const Json&, Json&> OnAnswered;

private:
    struct RequestFault {
        EFate Fate = EFate::Handled;
        std::optional<EMessageType> Type;
    };

    RequestFault m_nextRequest;
    int m_messagesUntilCut = 0;
    bool m_isStalled = false;
    int m_repeatedIds = 0;
    std::map<std::string, EBackendErrorCode> m_failures;
    std::optional<EBackendErrorCode> m_loginRefusal;
};

} // namespace Skarn
