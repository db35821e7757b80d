/*
 * Copies the engine's log messages into a session file, as CSV, JSON, TSV or plain text.
 * `StartWrite` builds a path, opens the file, writes the marker and header and subscribes
 * `HandleLog`, which turns each message into one record. `StopWrite` unsubscribes, adds the footer
 * and closes. All text goes through `Write`, which unsubscribes and closes the file itself when
 * the disk refuses.
 */
#include "core/log/FileDebug.h"

#include "core/helpers/Format.h"
#include "core/helpers/StringHelpers.h"
#include "engine/Time.h"
#include "platform/Platform.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"

#include <QDateTime>

namespace Skarn {

SKARN_ENUM_NAMES(EStackTraceLevel, None, ScriptOnly, Full);

namespace {

constexpr auto Divider = "------------------------------------------------------------\n";
constexpr auto StartMarker = "[ START LOG SESSION ]\r\n";
constexpr auto StopMarker = "[ STOP LOG SESSION ]";

/// One record: its type, time, message and stack.
struct LogOutput {
    std::string t;
    std::string tm;
    std::string l;
    std::string s;
};

struct FileLayout {
    const char* extension;
    const char* header;
    const char* footer;
};

FileLayout LayoutOf(FileType type)
{
    switch (type) {
    case FileType::CSV:
        return {".csv", "type,time,log,stack\n", ""};
    case FileType::JSON:
        return {".json", "[\n", "\n]\n"};
    case FileType::TSV:
        return {".tsv", "type\ttime\tlog\tstack\n", ""};
    case FileType::TXT:
        break;
    }
    return {".txt", "", ""};
}

std::string LocalTime(const char* format)
{
    // The clock is read in whole seconds since the epoch; `QDateTime` turns them into local time.
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::UtcNow());
    return QDateTime::fromSecsSinceEpoch(now).toString(format).toStdString();
}

std::string SeparatedLine(const LogOutput& record, const char* separator)
{
    // Keeps a record on one line with four columns: for CSV, "a,b\nc" becomes "a bc". Type and
    // time need no such care, as they hold neither separators nor line breaks.
    const auto clean = [separator](const std::string& text) {
        return StringHelpers::Replace(StringHelpers::Replace(text, separator, " "), "\n", "");
    };
    return StringHelpers::Join({record.t, record.tm, clean(record.l), clean(record.s)}, separator) + '\n';
}

std::string RecordText(FileType type, const LogOutput& record, bool isFirst)
{
    switch (type) {
    case FileType::CSV:
        return SeparatedLine(record, ",");
    case FileType::TSV:
        return SeparatedLine(record, "\t");
    case FileType::JSON:
        // The comma leads every record but the first, since it isn't known while writing whether
        // another will follow.
        return (isFirst ? "" : ",\n")
            + WriteJson({{"t", record.t}, {"tm", record.tm}, {"l", record.l}, {"s", record.s}});
    case FileType::TXT:
        return Format("Type: {0}\nTime: {1}\nLog: {2}\nStack: {3}\n", record.t, record.tm, record.l, record.s);
    }
    return {};
}

const char* NameOf(Log::ELevel level)
{
    if (level == Log::ELevel::Info)
        return "Log";
    // Every level other than Info and Warning is recorded as an error.
    return level == Log::ELevel::Warning ? "Warning" : "Error";
}

} // namespace

FileDebug::FileDebug(FileType fileType, std::optional<std::filesystem::path> absolutePath)
    : m_fileType(fileType)
    , m_absolutePath(std::move(absolutePath))
{
}

void FileDebug::StartWrite()
{
    if (IsRun())
        return;
    UpdateFilePath();
    // Must be 0 before the first message, or the first JSON record would start with a comma.
    m_count = 0;
    m_fileWriter.open(m_filePathFull, std::ios::binary);
    if (!IsRun()) {
        Log::Error(Format("[FileDebug::StartWrite] Can't create {0}", m_filePathFull.string()));
        return;
    }
    // Logged before `HandleLog` is subscribed, so the marker doesn't also come back as a record.
    Log::Info(StartMarker);
    Write(Format("{0}\n{1}", StartMarker, LayoutOf(m_fileType).header));
    Log::OnMessage().Add(this, &FileDebug::HandleLog);
}

void FileDebug::StopWrite()
{
    if (!IsRun())
        return;
    // Unsubscribing comes first, so that the stop marker logged next isn't recorded and no record
    // lands behind the footer.
    Log::OnMessage().RemoveAll(this);
    Log::Info(StopMarker);
    Write(Format("{0}\r\n{1}\n{2}", Divider, StopMarker, LayoutOf(m_fileType).footer));
    m_fileWriter.close();
}

void FileDebug::ToggleStackTrace(EStackTraceLevel level)
{
    // Set before the lines below are logged, so if a session records them they already carry the
    // new level.
    m_stackTraceLevel = level;
    for (const char* type : {"Assert", "Error", "Exception", "Log", "Warning"})
        Log::Info(Format("Stack Trace for {0} changed to {1}", type, level));
}

std::filesystem::path FileDebug::FilePath() const
{
    return m_absolutePath ? *m_absolutePath : Platform::Current().DataFolder();
}

void FileDebug::UpdateFilePath()
{
    // The name is typed by the user and must not lead out of the folder.
    std::string name = m_logFileName;
    std::ranges::replace_if(
        name,
        [](char c) {
            // Each character is tested as a one-character name, with the dot let through
            // separately. A name of dots alone can't become "..", because the time stands before
            // it in the file name.
            return c != '.' && !Files::IsPlainName({&c, 1});
        },
        '_');
    m_filePathFull = FilePath()
        / Format("{0}{1}_{2}{3}", FilePrefix, LocalTime("yyyy.MM.dd_HH.mm.ss"), name, LayoutOf(m_fileType).extension);
}

void FileDebug::HandleLog(Log::ELevel level, const std::string& message)
{
    const LogOutput record{
        NameOf(level), LocalTime("yyyy-MM-dd HH:mm:ss"), message, CaptureStackTrace(m_stackTraceLevel)};
    Write(Divider + RecordText(m_fileType, record, m_count == 0));
    // Counted after writing, so the first record sees 0.
    ++m_count;
}

void FileDebug::Write(const std::string& text)
{
    // Flushed after every piece, so that records don't wait in the stream's buffer if the game
    // crashes, and a write error shows at once.
    if (m_fileWriter << text << std::flush)
        return;
    // The session ends where the disk stopped it, and says so once.
    Log::OnMessage().RemoveAll(this);
    m_fileWriter.close();
    // Comes after unsubscribing; otherwise this error would return through `HandleLog` to the
    // failed file.
    Log::Error(Format("[FileDebug] Can't write {0}; the log session ends there", m_filePathFull.string()));
}

} // namespace Skarn
