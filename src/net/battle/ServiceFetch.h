#pragma once

#include "engine/Contained.h"
#include "net/service/ServiceManager.h"

namespace Skarn {

/// Opens the service session, then calls the first action; or calls the second.
using SessionOpener = std::function<void(std::function<void()> onOpened, BackendErrorHandler onError)>;

/// A module of the service session that asks the server for one record. Callers who ask at the same time share a
/// request, and each is answered once: with failure when the session cannot be opened, ends, or stays silent.
template <typename Record>
class ServiceFetch : public Tracked {
public:
    using Callback = std::function<void(bool success, const Record&)>;

    static constexpr float TIMEOUT = 10;

    virtual ~ServiceFetch() = default;

    void FetchState(Callback callback)
    {
        m_pending.push_back(std::move(callback));
        if (m_pending.size() == 1)
            m_openSession(Guard([this] { Send(); }), Guard([this](const BackendError&) { Fail(); }));
    }

protected:
    /// `key` marks both the request and its reply.
    ServiceFetch(std::string key, IMessenger& messenger, ITimedCallbackProvider& timer, SessionOpener openSession)
        : m_key(std::move(key))
        , m_messenger(messenger)
        , m_timer(timer)
        , m_openSession(std::move(openSession))
    {
        ServiceManager::onNewMessage.Add(this, &ServiceFetch::OnMessage);
        ServiceManager::onTerminated.Add(this, &ServiceFetch::Fail);
    }

    /// Throws `CodecError`, which ends the session.
    virtual Record ReadReply(const Json& payload) const = 0;

private:
    void Send()
    {
        StopTimeout();
        m_messenger.TransmitMessage(EMessageType::Service, {{m_key, ""}}, EServerFlags::Reliable, {});
        m_timeout = m_timer.ScheduleCallback(TIMEOUT, Guard([this] { Fail(); }));
    }

    void OnMessage(const IncomingMessageData& message)
    {
        if (!m_pending.empty() && message.Code == EMessageType::Service && message.Data.contains(m_key))
            Deliver(true, ReadReply(message.Data));
    }

    void Fail() { Deliver(false, {}); }

    void Deliver(bool success, const Record& record)
    {
        StopTimeout();
        for (const Callback& callback : std::exchange(m_pending, {})) {
            if (callback)
                RunContained([&] { callback(success, record); });
        }
    }

    void StopTimeout()
    {
        if (const auto timeout = std::exchange(m_timeout, nullptr))
            timeout->Stop();
    }

    std::string m_key;
    IMessenger& m_messenger;
    ITimedCallbackProvider& m_timer;
    SessionOpener m_openSession;
    /// Not empty while a fetch runs.
    std::vector<Callback> m_pending;
    std::shared_ptr<ITimedCallback> m_timeout;
};

} // namespace Skarn
