#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace Skarn {

/// Base of anything that weak references, guarded callbacks, event handlers and tweens must not outlive.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) { }
    Tracked& operator=(const Tracked&) { return *this; }

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> Lifetime() const { return m_token; }

    /// Wraps a callback so that it does nothing once this object is gone. Call the result on the main thread.
    template <typename Callback>
    auto Guard(Callback callback) const
    {
        return [ lifetime = Lifetime(), callback = std::move(callback) ]<typename... Args>
            requires std::invocable<const Callback&, Args...>(Args && ... args)
        {
            if (!lifetime.expired())
                callback(std::forward<Args>(args)...);
        };
    }

protected:
    ~Tracked() = default;

    /// Counts this object as gone although its memory stays a little longer.
    void EndLifetime() { m_token.reset(); }

private:
    std::shared_ptr<const void> m_token = std::make_shared<char>();
};

/// A pointer to a Tracked object that reads as null once the object is gone.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) { }
    Weak(T* object)
        : m_object(object)
    {
        if (object)
            m_lifetime = object->Lifetime();
    }

    T* Get() const { return m_lifetime.expired() ? nullptr : m_object; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

} // namespace Skarn
