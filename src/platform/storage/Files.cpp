#include "platform/storage/Files.h"

#include "engine/Log.h"

#include <fmt/format.h>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Skarn::Files {
namespace {

namespace fs = std::filesystem;

constexpr size_t MaxNameLength = 200;

/// A file whose latest write failed.
struct Failure {
    EProblem problem = EProblem::None;
    /// What a failed Replace was to write, which a retry writes again.
    std::optional<std::string> content;
    /// Reported by a writer of its own, which alone says when the file works again.
    bool isForeign = false;
};

/// Writes are one at a time, so that a retry of old content can never land after a newer write of the same file.
std::mutex& WriteLock()
{
    static std::mutex lock;
    return lock;
}

/// Guarded by WriteLock.
std::map<fs::path, Failure>& Failures()
{
    static std::map<fs::path, Failure> failures;
    return failures;
}

bool IsWithin(const fs::path& path, fs::path folder)
{
    if (!folder.has_filename())
        folder = folder.parent_path();
    const auto [end, _] = std::ranges::mismatch(folder, path);
    return end == folder.end();
}

std::string Reason(const fs::path& path, int errnoValue)
{
    return fmt::format("Can't write {}: {}", path.string(), std::strerror(errnoValue));
}

/// Writes all of the content, or gives the errno of what stopped it.
int WriteAll(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        content.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

/// The file is whole on the disk before its name is taken over, so no error of the write or of the close can leave
/// a short file in place of the old one. Returns the errno of the failure, or 0.
int WriteWhole(const fs::path& path, std::string_view content)
{
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC); // Only the owner may read it.
    if (descriptor < 0)
        return errno;
    int failure = WriteAll(descriptor, content);
    if (!failure && ::fsync(descriptor) != 0)
        failure = errno;
    if (::close(descriptor) != 0 && !failure)
        failure = errno;
    if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0)
        failure = errno;
    if (failure)
        ::unlink(temporary.c_str());
    return failure;
}

/// Returns the errno of the failure, or 0.
int AppendWhole(const fs::path& path, std::string_view content)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return errno;
    struct stat before { };
    int failure = ::fstat(descriptor, &before) != 0 ? errno : 0;
    if (!failure) {
        ::fchmod(descriptor, S_IRUSR | S_IWUSR);
        failure = WriteAll(descriptor, content);
        // A record cut short would spoil the records written after it.
        if (failure && ::ftruncate(descriptor, before.st_size) != 0)
            Log::Error(fmt::format("[Files] {} keeps a part of a record: {}", path.string(), std::strerror(errno)));
    }
    if (::close(descriptor) != 0 && !failure)
        failure = errno;
    return failure;
}

/// Whether the failure is new, and so to be logged. Holds WriteLock.
bool NoteFailure(const fs::path& path, Failure failure)
{
    const auto [entry, isNew] = Failures().try_emplace(path);
    entry->second = std::move(failure);
    return isNew;
}

/// Whether the file had failed. Holds WriteLock. Once a file could be written, so could those whose appends failed.
bool NoteWritten(const fs::path& path, bool isContent)
{
    const bool hadFailed = Failures().erase(path) > 0;
    if (isContent)
        std::erase_if(Failures(), [](const auto& entry) { return !entry.second.content && !entry.second.isForeign; });
    return hadFailed;
}

void LogFailure(bool isNew, const std::string& message)
{
    if (isNew)
        Log::Error(message);
}

void LogWritten(bool hadFailed, const fs::path& path)
{
    if (hadFailed)
        Log::Info("[Files] " + path.string() + " is written again");
}

void CreateFolders(const fs::path& path)
{
    std::error_code ignored; // Opening the file reports it.
    fs::create_directories(path.parent_path(), ignored);
}

} // namespace

std::optional<std::string> Read(const fs::path& path, std::string* error)
{
    QFile file(path);
    const bool isRead = file.open(QIODevice::ReadOnly);
    const QByteArray content = isRead ? file.readAll() : QByteArray();
    if (isRead && file.error() == QFileDevice::NoError)
        return content.toStdString();

    std::error_code ignored;
    if (error && fs::symlink_status(path, ignored).type() != fs::file_type::not_found)
        *error = fmt::format("Can't read {}: {}", path.string(), file.errorString().toStdString());
    return std::nullopt;
}

namespace {

enum class EWrite { Replace, Append };

/// Writes the file, notes how it went, and logs a failure once, or gives it to `error` instead.
bool Write(const fs::path& path, std::string_view content, EWrite kind, std::string* error)
{
    const bool isReplace = kind == EWrite::Replace;
    CreateFolders(path);
    bool isNew = false;
    bool hadFailed = false;
    std::string reason;
    {
        const std::lock_guard lock(WriteLock());
        if (const int failure = isReplace ? WriteWhole(path, content) : AppendWhole(path, content); !failure) {
            // Opening a full disk's file succeeds; only content that fits says that there is room again.
            if (isReplace || !content.empty())
                hadFailed = NoteWritten(path, !content.empty());
        } else {
            reason = Reason(path, failure);
            // What a failed Replace was to write is kept for the retry.
            std::optional<std::string> kept = isReplace ? std::optional<std::string>(content) : std::nullopt;
            isNew = NoteFailure(path, {ProblemOf(failure), std::move(kept), false});
        }
    }
    LogWritten(hadFailed, path);
    if (reason.empty())
        return true;
    if (error)
        *error = reason;
    else
        LogFailure(isNew, "[Files] " + reason);
    return false;
}

} // namespace

bool Replace(const fs::path& path, std::string_view content, std::string* error)
{
    return Write(path, content, EWrite::Replace, error);
}

bool Append(const fs::path& path, std::string_view content)
{
    return Write(path, content, EWrite::Append, nullptr);
}

bool Remove(const fs::path& path)
{
    const std::lock_guard lock(WriteLock());
    std::erase_if(Failures(), [&path](const auto& entry) { return IsWithin(entry.first, path); });
    std::error_code failure;
    fs::remove_all(path, failure);
    return !failure;
}

bool IsPlainName(std::string_view name)
{
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name.size() <= MaxNameLength && name != "." && name != ".."
        && std::ranges::none_of(name, isForbidden);
}

void ReportFailure(const fs::path& path, EProblem problem, std::string_view message)
{
    bool isNew = false;
    {
        const std::lock_guard lock(WriteLock());
        isNew = NoteFailure(path, {problem, std::nullopt, true});
    }
    LogFailure(isNew, std::string(message));
}

void ReportWritten(const fs::path& path)
{
    const std::lock_guard lock(WriteLock());
    NoteWritten(path, true);
}

EProblem ProblemOf(int errnoValue)
{
    switch (errnoValue) {
    case 0:
        return EProblem::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return EProblem::Full;
    default:
        return EProblem::NotWritable;
    }
}

EProblem Problem(const fs::path& folder)
{
    const std::lock_guard lock(WriteLock());
    EProblem worst = EProblem::None;
    for (const auto& [path, failure] : Failures()) {
        if (IsWithin(path, folder))
            worst = std::max(worst, failure.problem);
    }
    return worst;
}

void RetryFailed(const fs::path& folder)
{
    std::vector<std::string> written;
    {
        const std::lock_guard lock(WriteLock());
        std::vector<fs::path> ended;
        for (auto& [path, failure] : Failures()) {
            if (!failure.content || !IsWithin(path, folder))
                continue;
            std::error_code ignored;
            // A folder that could not be made waits for the writer to make it; Remove ends the wait.
            if (!fs::is_directory(path.parent_path(), ignored))
                continue;
            if (const int result = WriteWhole(path, *failure.content)) {
                failure.problem = ProblemOf(result);
            } else {
                ended.push_back(path);
                written.push_back(path.string());
            }
        }
        for (const fs::path& path : ended)
            Failures().erase(path);
        if (!written.empty())
            NoteWritten({}, true);
    }
    for (const std::string& path : written)
        Log::Info("[Files] " + path + " is written again");
}

} // namespace Skarn::Files
