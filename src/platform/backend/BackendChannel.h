#pragma once

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "platform/backend/Backend.h"
#include "platform/backend/WebSocketLink.h"

namespace Skarn {

/// One authenticated WebSocket to the backend: it pairs requests with their answers and, once a request has joined a
/// room, is the connection to that room. Everything it reports goes through the main-thread dispatcher. A request whose
/// answer has not come 15 s of the frame clock after it was sent closes the channel, however many others were answered
/// or sent since. A channel that logs in sends nothing else until its login has been answered.
class BackendChannel final : public IRoomConnection, public std::enable_shared_from_this<BackendChannel> {
public:
    using Delivery = std::function<void()>;
    /// Reads a result and returns the call that hands it to the requester. An exception while reading fails the
    /// request.
    using ResultHandler = std::function<Delivery(const Json& result)>;

    explicit BackendChannel(const QUrl& url);

    void Request(const std::string& operation, Json arguments, ResultHandler onResult, BackendErrorHandler onError);
    /// Sends `authenticate` and holds back the requests made after it until it has been answered. A refusal, or a
    /// result that `onResult` does not accept, closes the channel, and the held requests fail with that error.
    void LogIn(Json arguments, ResultHandler onResult, BackendErrorHandler onError);
    /// Closes the channel and fails what is pending with the given error.
    void Close(const BackendError& error);
    void SetRoomId(std::string roomId) { m_roomId = std::move(roomId); }
    /// Nothing is pending and nothing more will be reported.
    bool HasEnded() const { return m_hasEnded; }

    const std::string& RoomId() const override { return m_roomId; }
    bool Connected() const override { return !m_hasEnded && !m_isClosedHere; }
    void Send(const BackendMessage& message) override;
    void Disconnect() override;

    /// Raised once, with the error that ended the channel, before OnDisconnect.
    Event<const BackendError&> OnEnded;

private:
    struct PendingRequest {
        ResultHandler OnResult;
        BackendErrorHandler OnError;
        double SentAt = 0;
    };

    struct HeldRequest {
        std::string Operation;
        Json Arguments;
        ResultHandler OnResult;
        BackendErrorHandler OnError;
    };

    void OnFrame(const Json& frame);
    void Answer(const Json& frame);
    void End(const BackendError& error);
    void Post(std::function<void()> action);
    void UpdateBusy();
    /// Waits for the answer that is due first, that of the oldest request.
    void AwaitOldestAnswer();

    std::string m_roomId;
    std::uint64_t m_lastRequestId = 0;
    std::map<std::uint64_t, PendingRequest> m_pending;
    /// Made while the login was unanswered, in order.
    std::vector<HeldRequest> m_held;
    bool m_isLoggingIn = false;
    bool m_isClosedHere = false;
    bool m_hasEnded = false;
    RoutineScope m_answerDeadline;
    std::optional<Engine::Busy> m_busy;
    std::unique_ptr<WebSocketLink> m_link;
};

} // namespace Skarn
