/*
 * Sends each message down two paths: at once to stderr on the calling thread, and to the handlers
 * of one shared event on the main thread.
 */
#include "engine/Log.h"

#include "engine/MainThread.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>

namespace Skarn::Log {

namespace {

std::atomic<bool> g_isEnabled = true;

std::string_view PrefixOf(ELevel level)
{
    return level == ELevel::Error ? "error: " : level == ELevel::Warning ? "warning: " : "";
}

} // namespace

void Write(ELevel level, std::string_view message)
{
    if (!g_isEnabled)
        return;

    std::fputs(fmt::format("{}{}\n", PrefixOf(level), message).c_str(), stderr);
    // On the main thread handlers run before this returns. Elsewhere the text is copied, because
    // the view may dangle by the time the action runs; switching the log off meanwhile does not
    // hold it back.
    if (MainThread::IsCurrent())
        OnMessage().Raise(level, std::string(message));
    else
        MainThread::Post([level, text = std::string(message)] { OnMessage().Raise(level, text); });
}

void Info(std::string_view message)
{
    Write(ELevel::Info, message);
}

void Warning(std::string_view message)
{
    Write(ELevel::Warning, message);
}

void Error(std::string_view message)
{
    Write(ELevel::Error, message);
}

void SetEnabled(bool isEnabled)
{
    g_isEnabled = isEnabled;
}

bool IsEnabled()
{
    return g_isEnabled;
}

Event<ELevel, const std::string&>& OnMessage()
{
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static Event<ELevel, const std::string&> event;
    return event;
}

} // namespace Skarn::Log
