#pragma once

#include "engine/Event.h"

namespace Skarn {

/// An event that happens once. A handler that is added afterwards runs at once and is not kept.
class ReadyEvent {
public:
    bool IsReady() const { return m_isReady; }

    /// Takes a function or a member function, as Event::Add does.
    template <typename Owner, typename Handler>
    void Add(Owner* owner, Handler handler)
    {
        if (!m_isReady)
            m_event.Add(owner, std::move(handler));
        else if constexpr (std::is_member_function_pointer_v<Handler>)
            (owner->*handler)();
        else
            handler();
    }

    Subscription Subscribe(std::function<void()> handler)
    {
        if (!m_isReady)
            return m_event.Subscribe(std::move(handler));
        if (handler)
            handler();
        return {};
    }

    void RemoveAll(const Tracked* owner) { m_event.RemoveAll(owner); }

    /// Only the first call counts.
    void Raise()
    {
        if (!std::exchange(m_isReady, true))
            m_event.Raise();
    }

private:
    Event<> m_event;
    bool m_isReady = false;
};

} // namespace Skarn
