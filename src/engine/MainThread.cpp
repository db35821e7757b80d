/*
 * Keeps a mutex-guarded queue of actions that threads fill and one caller empties as a batch.
 */
#include "engine/MainThread.h"

#include "engine/Contained.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Skarn::MainThread {

namespace {

// Set during static initialisation, so the thread that performs it counts as the main one.
const std::thread::id g_mainThread = std::this_thread::get_id();
std::mutex g_mutex;
std::vector<std::function<void()>> g_pending;

std::vector<std::function<void()>> TakePending()
{
    // The lock covers the swap alone; actions run, or are destroyed, after its release and may
    // therefore call Post without deadlock.
    const std::scoped_lock lock(g_mutex);
    return std::exchange(g_pending, {});
}

} // namespace

void Post(std::function<void()> action)
{
    if (!action)
        return;
    const std::scoped_lock lock(g_mutex);
    g_pending.push_back(std::move(action));
}

void RunPending()
{
    for (const auto& action : TakePending())
        RunContained(action);
}

void DropPending()
{
    TakePending();
}

bool HasPending()
{
    const std::scoped_lock lock(g_mutex);
    return !g_pending.empty();
}

bool IsCurrent()
{
    return std::this_thread::get_id() == g_mainThread;
}

} // namespace Skarn::MainThread
