/*
 * Sends each message through one static writer to the standard error stream, dropping plain and
 * verbose ones unless the logger was made verbose.
 */
#pragma once

#include "core/log/ISkarnLogger.h"

#include <QDateTime>

#include <cstdio>

namespace Skarn {

/// Writes the sandbox's warnings and errors, and when verbose everything else too, to the standard error stream.
class SandboxLogger final : public ISkarnLogger {
public:
    explicit SandboxLogger(bool isVerbose)
        : m_isVerbose(isVerbose)
    {
    }

    void Log(const std::string& message) override { LogVerbose(message); }
    void LogVerbose(const std::string& message) override
    {
        if (m_isVerbose)
            Write("info", message);
    }
    void LogWarning(const std::string& message) override { Write("warning", message); }
    void LogError(const std::string& message) override { Write("error", message); }
    void LogException(const std::string& message) override { LogError(message); }

private:
    static void Write(const char* level, const std::string& message)
    {
        // The stamp is the machine's local time, not the sandbox clock's. The message is passed as
        // an argument rather than as the format, so a percent sign in it prints as it is.
        std::fprintf(
            stderr, "%s sandbox %s: %s\n", qPrintable(QTime::currentTime().toString()), level, message.c_str());
    }

    bool m_isVerbose;
};

} // namespace Skarn
