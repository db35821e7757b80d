/*
 * Carries SIGTERM and SIGINT into the Qt event loop: the handler writes a byte to a static pipe,
 * and a notifier on the read end runs the action.
 */
#include "platform/QuitSignals.h"

#include <csignal>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Skarn {
namespace {

// Writing to a pipe is one of the few things that a signal handler may do.
int s_pipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(s_pipe[1], &byte, 1);
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action { };
    action.sa_handler = handler;
    // SA_RESETHAND restores the default action once a signal is caught, so a second SIGINT kills
    // the process even if the event loop hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : {SIGTERM, SIGINT})
        sigaction(number, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit)
{
    if (pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    m_notifier.setSocket(s_pipe[0]);
    m_notifier.setEnabled(true);
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this, onQuit = std::move(onQuit)] {
        // The byte is never read, so the pipe stays readable and an enabled notifier would fire
        // again and again.
        m_notifier.setEnabled(false);
        onQuit();
    });
    SetHandler(OnSignal);
}

QuitSignals::~QuitSignals()
{
    // Handlers go first, so that no signal writes to a closed descriptor.
    SetHandler(SIG_DFL);
    m_notifier.setEnabled(false);
    for (const int descriptor : s_pipe)
        close(descriptor);
}

} // namespace Skarn
