#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"

#include <optional>
#include <string>

namespace Skarn {

/// A shared handle to a load that ends later, on the main thread, with a value or an error. A routine can await it.
template <typename T>
class Async {
public:
    bool IsDone() const { return m_state->isDone; }
    bool Succeeded() const { return m_state->value.has_value(); }
    /// Throws unless the load succeeded.
    T& Result() const { return m_state->value.value(); }
    const std::string& Error() const { return m_state->error; }

    /// Calls back when the load ends (at once if it has), unless the requester is gone by then.
    void Then(const Tracked* requester, std::function<void(const Async&)> callback) const
    {
        if (IsDone())
            callback(*this);
        else
            m_state->onDone.Add(requester, std::move(callback));
    }

    /// Only the first outcome counts.
    void Resolve(T value) const { Finish(std::move(value), {}); }
    void Fail(std::string error) const { Finish(std::nullopt, std::move(error)); }

    Wait operator co_await() const
    {
        return WaitUntil([state = m_state] { return state->isDone; });
    }

private:
    struct State {
        bool isDone = false;
        std::optional<T> value;
        std::string error;
        Event<const Async&> onDone;
    };

    void Finish(std::optional<T> value, std::string error) const
    {
        if (IsDone())
            return;
        const Async self = *this; // A callback may destroy the handle that this was called on.
        self.m_state->isDone = true;
        self.m_state->value = std::move(value);
        self.m_state->error = std::move(error);
        self.m_state->onDone.Raise(self);
        self.m_state->onDone.Clear();
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Skarn
