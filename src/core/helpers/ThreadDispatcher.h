#pragma once

#include "core/helpers/SingletonHelpers.h"
#include "engine/MainThread.h"
#include "engine/Singleton.h"

namespace Skarn {

/// The game's face of the main-thread queue, which the engine runs at the start of every frame.
class ThreadDispatcher final : public Component, public Singleton<ThreadDispatcher> {
public:
    static void InstantiateOnLoad() { SingletonHelpers::CreateSingletonObject<ThreadDispatcher>(); }

    /// Runs the action once, in order, at the next frame. Any thread may call this, with or without an instance.
    static void Invoke(std::function<void()> action) { MainThread::Post(std::move(action)); }

private:
    void Awake() override
    {
        if (!RegisterInstance())
            Object().Destroy();
    }
};

} // namespace Skarn
