#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Skarn {

enum class ERoutinePhase { Update, EndOfFrame };

struct RoutineState;

/// A frame-stepped coroutine. It does nothing until a RoutineScope starts it or another routine awaits it.
///
/// Take its parameters by value, and never write one as a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToParent : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToParent final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineState* state = nullptr;
        Handle parent;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const;

private:
    friend struct RoutineState;

    explicit Routine(Handle handle);

    Handle m_handle;
};

/// Something a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;
    ERoutinePhase phase = ERoutinePhase::Update;
    /// Whether the routine goes straight on when there is nothing to wait for.
    bool maySkip = false;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle routine);
    void await_resume() const { }
};

Wait NextFrame();
Wait EndOfFrame();
/// Waits for at least one frame.
Wait WaitSeconds(float seconds);
/// Does not wait when the condition holds already.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

/// Refers to a started routine. Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

    Wait operator co_await() const;

private:
    friend class RoutineScope;

    std::weak_ptr<RoutineState> m_state;
};

/// Owns routines and stops them when it is destroyed.
class RoutineScope {
public:
    RoutineScope() = default;
    RoutineScope(const RoutineScope&) = delete;
    RoutineScope& operator=(const RoutineScope&) = delete;
    ~RoutineScope();

    /// Runs the routine up to its first wait, and from then on frame by frame.
    RoutineHandle Start(Routine routine);
    RoutineHandle Delay(float seconds, std::function<void()> action);
    void StopAll();

private:
    std::vector<RoutineHandle> m_routines;
};

/// The Engine's list of running routines.
class RoutineScheduler {
public:
    void Add(std::shared_ptr<RoutineState> state);
    void Resume(ERoutinePhase phase);
    void StopAll();

private:
    std::vector<std::shared_ptr<RoutineState>> m_states;
};

} // namespace Skarn
