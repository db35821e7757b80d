#pragma once

#include "engine/Component.h"
#include "engine/Log.h"
#include "platform/StackTrace.h"

#include <filesystem>
#include <fstream>

namespace Skarn {

enum class FileType { CSV, JSON, TSV, TXT };

/// Copies every message of the engine's log into a session file.
class FileDebug final : public Component {
public:
    static constexpr const char* FilePrefix = "Logs_";

    /// Without `absolutePath`, the files go to the persistent data folder.
    explicit FileDebug(FileType fileType = FileType::CSV, std::optional<std::filesystem::path> absolutePath = {});

    /// When the file cannot be created, that is logged and no session starts.
    void StartWrite();
    void StopWrite();
    bool IsRun() const { return m_fileWriter.is_open(); }
    void ToggleStackTrace(EStackTraceLevel level);

    const std::string& LogFileName() const { return m_logFileName; }
    void SetLogFileName(std::string name) { m_logFileName = std::move(name); }
    std::filesystem::path FilePath() const;
    /// The file of the current or last session.
    const std::filesystem::path& FilePathFull() const { return m_filePathFull; }

private:
    void UpdateFilePath();
    void HandleLog(Log::ELevel level, const std::string& message);
    void Write(const std::string& text);

    FileType m_fileType;
    std::optional<std::filesystem::path> m_absolutePath;
    std::string m_logFileName = "Default";
    std::filesystem::path m_filePathFull;
    EStackTraceLevel m_stackTraceLevel = EStackTraceLevel::ScriptOnly;
    std::ofstream m_fileWriter;
    int m_count = 0;
};

} // namespace Skarn
