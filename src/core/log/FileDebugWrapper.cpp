/*
 * Static front for one shared FileDebug: enabling a wrapper puts its target in the weak
 * s_fileDebug, and the static calls here act on that target while it exists.
 */
#include "core/log/FileDebugWrapper.h"

namespace Skarn {

FileDebugWrapper::FileDebugWrapper(FileDebug& fileDebug)
    : m_fileDebug(&fileDebug)
{
}

void FileDebugWrapper::StartSession(const std::string& logFileName)
{
    // A running session keeps its file and its name; the new name is dropped.
    if (!s_fileDebug || s_fileDebug->IsRun())
        return;
    s_fileDebug->SetLogFileName(logFileName);
    s_fileDebug->StartWrite();
}

void FileDebugWrapper::StopSession()
{
    if (s_fileDebug)
        s_fileDebug->StopWrite();
}

void FileDebugWrapper::ClearLogFiles()
{
    if (!s_fileDebug || s_fileDebug->IsRun())
        return;
    std::error_code error;
    // Given the error code, a folder that can't be opened yields no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(s_fileDebug->FilePath(), error)) {
        const std::string name = entry.path().filename().string();
        const bool isLogFile = entry.is_regular_file(error) && name.find(FileDebug::FilePrefix) != std::string::npos;
        if (isLogFile && std::filesystem::remove(entry.path(), error))
            Log::Info("File " + name + " was delete...");
    }
}

void FileDebugWrapper::SetStackTrace(EStackTraceLevel level)
{
    if (s_fileDebug)
        s_fileDebug->ToggleStackTrace(level);
}

} // namespace Skarn
