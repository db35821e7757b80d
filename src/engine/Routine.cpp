/*
 * Runs coroutines in steps. A scope starts a routine and hands its state to the Engine's
 * scheduler, which resumes it whenever its recorded wait is due. A state owns the root routine,
 * and each awaiting frame owns the routine it awaits, so destroying the root destroys the whole
 * chain. Stopping sets a flag that is checked at every suspension, because a coroutine in the
 * middle of execution cannot be destroyed.
 */
#include "engine/Routine.h"

#include "engine/Contained.h"
#include "engine/Engine.h"
#include "engine/Time.h"

#include <optional>
#include <utility>

namespace Skarn {

/// A started routine together with the chain of routines that it awaits.
struct RoutineState {
    explicit RoutineState(Routine routine)
        : root(std::move(routine))
        , innermost(root->m_handle)
    {
        // The promise points back here, so a state must stay at one address; shared_ptr sees to
        // that.
        innermost.promise().state = this;
    }

    bool IsDue(ERoutinePhase phase) const
    {
        if (isStopped || wait.phase != phase)
            return false;
        // A wait begun in this frame is not over in it, even if the scheduler comes by later in
        // the same frame. EndOfFrame waits are exempt, so one begun during Update can end in that
        // frame.
        if (phase == ERoutinePhase::Update && Time::FrameCount() == waitingSinceFrame)
            return false;
        // Without a condition, as from NextFrame, the phase and frame checks suffice.
        return !wait.isOver || wait.isOver();
    }

    void Run()
    {
        isExecuting = true;
        innermost.resume();
        isExecuting = false;

        // Read before Stop, which destroys the promise that holds it.
        const std::exception_ptr failure = root->m_handle.promise().failure;
        if (isStopped || root->m_handle.done())
            Stop();
        // Reported last, when the state is already settled.
        if (failure)
            RunContained([&] { std::rethrow_exception(failure); });
    }

    void Stop()
    {
        isStopped = true;
        // A coroutine cannot be destroyed from inside itself; Run does that when it is next suspended.
        if (!isExecuting)
            root.reset();
    }

    std::optional<Routine> root;
    Routine::Handle innermost;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool isExecuting = false;
    bool isStopped = false;
};

// Hands control straight to the awaiting routine when an awaited one ends. A root has no parent,
// and a stopped chain must not go on; the no-op handle then returns control to Run.
std::coroutine_handle<> Routine::promise_type::ReturnToParent::await_suspend(Handle finished) noexcept
{
    const promise_type& promise = finished.promise();
    if (!promise.parent || promise.state->isStopped)
        return std::noop_coroutine();
    return promise.parent;
}

Routine::Routine(Handle handle)
    : m_handle(handle)
{
}

Routine::Routine(Routine&& other) noexcept
    : m_handle(std::exchange(other.m_handle, {}))
{
}

Routine::~Routine()
{
    if (const Handle handle = std::exchange(m_handle, {}))
        handle.destroy();
}

// Passes the state down the chain, so that a wait at any depth reaches the same RoutineState, and
// starts the awaited routine at once, without losing a frame.
std::coroutine_handle<> Routine::await_suspend(Handle parent)
{
    RoutineState* state = parent.promise().state;
    if (state->isStopped)
        return std::noop_coroutine();
    m_handle.promise().state = state;
    m_handle.promise().parent = parent;
    return m_handle;
}

void Routine::await_resume() const
{
    // Carries a failure up one level; uncaught, it reaches the root, where Run reports it.
    if (m_handle.promise().failure)
        std::rethrow_exception(m_handle.promise().failure);
}

bool Wait::await_suspend(Routine::Handle routine)
{
    RoutineState& state = *routine.promise().state;
    // Suspending gives control back to Run, which then destroys the stopped chain.
    if (state.isStopped)
        return true;
    // Returning false resumes the routine immediately.
    if (maySkip && isOver())
        return false;

    // The scheduler must later resume the routine that waits, which may lie deep in the chain, not
    // the root.
    state.innermost = routine;
    state.wait = *this;
    state.waitingSinceFrame = Time::FrameCount();
    return true;
}

Wait NextFrame()
{
    return {};
}

Wait EndOfFrame()
{
    return {{}, ERoutinePhase::EndOfFrame};
}

Wait WaitSeconds(float seconds)
{
    // Sixty frames of 1/60 s must make one second, whichever way their sum was rounded.
    constexpr double Tolerance = 1e-4;
    // The end is fixed when the Wait is made, not when it is awaited.
    return {[end = Time::Now() + seconds - Tolerance] { return Time::Now() >= end; }};
}

Wait WaitUntil(std::function<bool()> condition)
{
    return {std::move(condition), ERoutinePhase::Update, true};
}

Wait WaitWhile(std::function<bool()> condition)
{
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const
{
    const auto state = m_state.lock();
    return state && !state->isStopped;
}

void RoutineHandle::Stop()
{
    if (const auto state = m_state.lock(); state && !state->isStopped)
        state->Stop();
}

// The condition holds a weak handle, so waiting does not keep the other routine's state alive. An
// empty or finished handle causes no wait.
Wait RoutineHandle::operator co_await() const
{
    return WaitWhile([handle = *this] { return handle.IsRunning(); });
}

RoutineScope::~RoutineScope()
{
    StopAll();
}

RoutineHandle RoutineScope::Start(Routine routine)
{
    const auto state = std::make_shared<RoutineState>(std::move(routine));
    Engine::Current().Routines().Add(state);

    RoutineHandle handle;
    handle.m_state = state;
    // Forgets ended routines, so that a long-lived scope does not grow with each start.
    std::erase_if(m_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    m_routines.push_back(handle);

    // Last, since the routine may destroy this scope.
    state->Run();
    return handle;
}

static Routine RunAfter(float seconds, std::function<void()> action)
{
    co_await WaitSeconds(seconds);
    if (action)
        action();
}

RoutineHandle RoutineScope::Delay(float seconds, std::function<void()> action)
{
    return Start(RunAfter(seconds, std::move(action)));
}

void RoutineScope::StopAll()
{
    // The list is emptied first, since stopping destroys the routines' locals, whose destructors
    // may reach this scope.
    for (RoutineHandle& routine : std::exchange(m_routines, {}))
        routine.Stop();
}

void RoutineScheduler::Add(std::shared_ptr<RoutineState> state)
{
    m_states.push_back(std::move(state));
}

void RoutineScheduler::Resume(ERoutinePhase phase)
{
    // A copy, because a running routine may add others or stop all. It also keeps each state alive
    // while it runs; routines added meanwhile are first considered at the next call.
    const auto states = m_states;
    for (const auto& state : states) {
        RunContained([&] {
            // The condition is the game's code too, and may have stopped the routine.
            if (state->IsDue(phase) && !state->isStopped)
                state->Run();
        });
    }
    // States only leave the list here or in StopAll; Stop itself merely marks them.
    std::erase_if(m_states, [](const auto& state) { return state->isStopped; });
}

void RoutineScheduler::StopAll()
{
    for (const auto& state : std::exchange(m_states, {})) {
        if (!state->isStopped)
            state->Stop();
    }
}

} // namespace Skarn
