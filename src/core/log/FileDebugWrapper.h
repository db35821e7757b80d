#pragma once

#include "core/log/FileDebug.h"

namespace Skarn {

/// Starts and stops the log-file sessions of the FileDebug whose wrapper was enabled last. Without one, it does
/// nothing.
class FileDebugWrapper final : public Component {
public:
    explicit FileDebugWrapper(FileDebug& fileDebug);

    static void StartSession(const std::string& logFileName);
    static void StopSession();
    /// Deletes the session files, unless a session is running.
    static void ClearLogFiles();

    static void SetStackTraceToFull() { SetStackTrace(EStackTraceLevel::Full); }
    static void SetStackTraceToScriptOnly() { SetStackTrace(EStackTraceLevel::ScriptOnly); }
    static void SetStackTraceToNone() { SetStackTrace(EStackTraceLevel::None); }

private:
    void OnEnable() override { s_fileDebug = m_fileDebug; }
    void OnDisable() override { StopSession(); }

    static void SetStackTrace(EStackTraceLevel level);

    static inline Weak<FileDebug> s_fileDebug;

    Weak<FileDebug> m_fileDebug;
};

} // namespace Skarn
