#pragma once

#include <functional>

/// The one way from other threads, and from the Qt event loop, into the frame.
namespace Skarn::MainThread {

/// Queues an action for the start of the next frame. Any thread may call this; actions run once and in order.
void Post(std::function<void()> action);

/// Runs what has been queued so far. Actions queued meanwhile wait for the next call.
void RunPending();
void DropPending();
bool HasPending();

bool IsCurrent();

} // namespace Skarn::MainThread
