#pragma once

#include "engine/Tracked.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Skarn {

/// Keeps a handler subscribed to an Event for as long as it is held.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;

    void Reset() { m_token.reset(); }
    explicit operator bool() const { return m_token != nullptr; }

    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

private:
    template <typename...>
    friend class Event;

    std::shared_ptr<const void> m_token;
};

/// A multicast event of the main thread. Handlers run in the order in which they were added.
///
/// A handler may add and remove handlers, or destroy the event: one removed during a raise no longer runs, and one
/// added runs from the next raise on.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler that ends with the returned subscription.
    Subscription Subscribe(Handler handler)
    {
        Subscription subscription;
        subscription.m_token = std::make_shared<char>();
        Append({std::move(handler), subscription.m_token, nullptr, {}});
        return subscription;
    }

    /// Adds a handler that ends with its owner, or with RemoveAll(owner).
    void Add(const Tracked* owner, Handler handler) { Append({std::move(handler), owner->Lifetime(), owner, {}}); }

    /// Adds a member function that ends with its owner. Adding it again moves it to the end; it never runs twice.
    template <typename Owner, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method)
    {
        Remove(owner, method);
        Append({std::bind_front(method, owner), owner->Lifetime(), owner, method});
    }

    template <typename Method>
    void Remove(const Tracked* owner, Method method)
    {
        RemoveIf([&](const Slot& slot) {
            const Method* added = std::any_cast<Method>(&slot.method);
            return slot.owner == owner && added && *added == method;
        });
    }

    void RemoveAll(const Tracked* owner)
    {
        RemoveIf([&](const Slot& slot) { return slot.owner == owner; });
    }

    void Clear()
    {
        RemoveIf([](const Slot&) { return true; });
    }

    bool HasHandlers() const
    {
        return std::any_of(m_slots.begin(), m_slots.end(), [](const auto& slot) { return !slot->lifetime.expired(); });
    }

    void Raise(Args... args) const
    {
        const auto slots = m_slots;
        for (const auto& slot : slots) {
            if (!slot->lifetime.expired())
                slot->handler(args...);
        }
    }

private:
    struct Slot {
        Handler handler;
        std::weak_ptr<const void> lifetime;
        const Tracked* owner;
        std::any method;
    };

    void Append(Slot slot)
    {
        std::erase_if(m_slots, [](const auto& old) { return old->lifetime.expired(); });
        if (slot.handler)
            m_slots.push_back(std::make_shared<Slot>(std::move(slot)));
    }

    template <typename Predicate>
    void RemoveIf(Predicate matches)
    {
        for (const auto& slot : m_slots) {
            if (matches(*slot))
                slot->lifetime.reset();
        }
    }

    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace Skarn
