#pragma once

#include "engine/Tracked.h"

namespace Skarn {

/// Gives a Tracked class its static Instance, which is null before it registers and once it is destroyed:
/// `class Foo : public Component, public Singleton<Foo>`.
template <typename T>
class Singleton {
public:
    static T* Instance() { return s_instance; }

protected:
    /// Makes this the instance. Returns false, and changes nothing, when another one is.
    bool RegisterInstance()
    {
        if (!s_instance)
            s_instance = static_cast<T*>(this);
        return s_instance == static_cast<T*>(this);
    }

private:
    static inline Weak<T> s_instance;
};

} // namespace Skarn
