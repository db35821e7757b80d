/*
 * Matches requests to answers by id over one WebSocket and passes frames without an id on as room
 * messages. Results and failures are posted to the main thread, so no callback runs inside the
 * call that caused it. Closing, a lost link and a late answer all lead to End, which fails
 * whatever is still waiting.
 */
#include "platform/backend/BackendChannel.h"

#include "engine/MainThread.h"
#include "engine/Time.h"
#include "platform/backend/BackendFrames.h"

namespace Skarn {
namespace {

/// Seconds of the frame clock, so that a test on the stepped clock sees the same as a player.
constexpr double ANSWER_TIMEOUT = 15;

} // namespace

BackendChannel::BackendChannel(const QUrl& url)
{
    m_link = std::make_unique<WebSocketLink>(url,
        WebSocketLink::Handlers{
            .OnFrame = [this](const Json& frame) { OnFrame(frame); },
            .OnClosed =
                [this](const std::string& reason) {
                    UpdateBusy();
                    Post([this, reason] { End({EBackendErrorCode::NetworkIssue, reason}); });
                },
            .OnSettled = [this] { UpdateBusy(); },
        });
}

void BackendChannel::Request(
    const std::string& operation, Json arguments, ResultHandler onResult, BackendErrorHandler onError)
{
    // Once the channel has ended nothing would release a held request, so it goes on to the
    // closed-link path instead.
    if (m_isLoggingIn && !m_hasEnded) {
        m_held.push_back({operation, std::move(arguments), std::move(onResult), std::move(onError)});
        return;
    }
    const std::uint64_t id = ++m_lastRequestId;
    // Registered before the link is checked, because End reports failure only to requests that it
    // finds in m_pending or m_held.
    m_pending[id] = {std::move(onResult), std::move(onError), Time::Now()};
    if (m_link->IsClosed()) {
        Post([this] { End({EBackendErrorCode::NetworkIssue, "Not connected"}); });
        return;
    }
    // With more than one pending, the deadline already runs for an older request and must not be
    // pushed back.
    if (m_pending.size() == 1)
        AwaitOldestAnswer();
    m_link->Send({{"id", id}, {"op", operation}, {"args", std::move(arguments)}});
    UpdateBusy();
}

void BackendChannel::LogIn(Json arguments, ResultHandler onResult, BackendErrorHandler onError)
{
    const auto onLoggedIn = [this, onResult = std::move(onResult)](const Json& result) {
        // Throws for a result that is not taken, which fails the login.
        Delivery deliver = onResult(result);
        // Cleared before the replay, or Request would hold the same requests again. They are sent
        // before the login's own delivery runs, and so ahead of anything that it requests.
        m_isLoggingIn = false;
        for (HeldRequest& held : std::exchange(m_held, {}))
            Request(held.Operation, std::move(held.Arguments), std::move(held.OnResult), std::move(held.OnError));
        return deliver;
    };
    const auto onRefused = [this, onError = std::move(onError)](const BackendError& error) {
        // Close only posts End, so the login's own handler hears of the refusal before the held
        // requests fail.
        Close(error);
        if (onError)
            onError(error);
    };
    Request("authenticate", std::move(arguments), onLoggedIn, onRefused);
    // Set after the call, since Request would otherwise hold back the login itself.
    m_isLoggingIn = true;
}

void BackendChannel::Close(const BackendError& error)
{
    if (!Connected())
        return;
    // Connected() turns false at once, while the events wait for the posted End. A second Close
    // returns early, so the first error is the one reported.
    m_isClosedHere = true;
    m_link->Close(error.Message);
    UpdateBusy();
    Post([this, error] { End(error); });
}

void BackendChannel::Send(const BackendMessage& message)
{
    if (!Connected())
        throw std::runtime_error("The room connection is closed");
    m_link->Send(BackendFrames::FromMessage(message));
    UpdateBusy();
}

void BackendChannel::Disconnect()
{
    Close({EBackendErrorCode::NetworkIssue, "Disconnected by the client"});
}

void BackendChannel::OnFrame(const Json& frame)
{
    if (frame.contains("id")) {
        Post([this, frame] { Answer(frame); });
        return;
    }
    Post([this, message = BackendFrames::ToMessage(frame)] {
        // Checked again on delivery: a message queued before a Close is dropped.
        if (Connected())
            OnMessage.Raise(message);
    });
}

void BackendChannel::Answer(const Json& frame)
{
    const Json& id = frame.at("id");
    if (m_isClosedHere || !id.is_number_unsigned())
        return;
    // Taken out of the map before any callback runs, so a request is answered once at most; an
    // unknown or repeated id is ignored.
    const auto request = m_pending.extract(id.get<std::uint64_t>());
    if (!request)
        return;
    AwaitOldestAnswer();

    Delivery deliver;
    const PendingRequest& pending = request.mapped();
    // Only reading is guarded. The delivery runs outside the try block, so an exception from it
    // cannot also trigger OnError.
    try {
        if (frame.contains("error"))
            deliver = std::bind_front(pending.OnError, BackendFrames::ToError(frame.at("error")));
        else
            deliver = pending.OnResult(frame.at("result"));
    } catch (const std::exception& failure) {
        deliver =
            std::bind_front(pending.OnError, BackendError{EBackendErrorCode::InvalidMessageFormat, failure.what()});
    }
    if (deliver)
        deliver();
}

void BackendChannel::End(const BackendError& error)
{
    // End may run again, for example for a request made after the end. It then fails that request
    // without raising the events twice.
    const bool hadEnded = std::exchange(m_hasEnded, true);
    m_answerDeadline.StopAll();
    // Emptying the map first lets a callback make new requests without disturbing this loop.
    for (const auto& [id, request] : std::exchange(m_pending, {}))
        request.OnError(error);
    for (const HeldRequest& request : std::exchange(m_held, {}))
        request.OnError(error);
    if (!hadEnded) {
        OnEnded.Raise(error);
        OnDisconnect.Raise(error.Message);
    }
}

void BackendChannel::Post(std::function<void()> action)
{
    // The action may drop the last outside reference to this channel.
    MainThread::Post([channel = weak_from_this(), action = std::move(action)] {
        // The weak pointer drops the action if the channel is gone, so the channel must be owned
        // by a shared_ptr. The lock keeps it alive until the action returns.
        if (const auto keptAlive = channel.lock())
            action();
    });
}

void BackendChannel::AwaitOldestAnswer()
{
    m_answerDeadline.StopAll();
    if (m_pending.empty() || !Connected())
        return;
    // Ids count up, so the first pending request is the oldest.
    const double due = m_pending.begin()->second.SentAt + ANSWER_TIMEOUT;
    // With requests sent at 10 s and 20 s, the deadline is 25 s. If the first is answered at 24 s,
    // the wait starts anew with 11 s, up to 35 s.
    m_answerDeadline.Delay(static_cast<float>(due - Time::Now()), [this] {
        Close({EBackendErrorCode::NetworkIssue, "The server does not answer"});
    });
}

void BackendChannel::UpdateBusy()
{
    // m_link is still null if a handler runs while the link is being constructed.
    if (!m_link || m_link->IsSettled())
        m_busy.reset();
    else if (!m_busy)
        m_busy.emplace();
}

} // namespace Skarn
