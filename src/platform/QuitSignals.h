#pragma once

#include <QSocketNotifier>

#include <functional>

namespace Skarn {

/// While it exists, SIGTERM and SIGINT run an action in the event loop instead of ending the process on the spot.
/// A second signal of the same kind ends it all the same. A program has at most one.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onQuit);
    ~QuitSignals();

private:
    QSocketNotifier m_notifier{QSocketNotifier::Read};
};

} // namespace Skarn
