#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations that report failure by their result and never throw. Any thread may use them.
///
/// A write that fails leaves the file as it was, and is remembered until a write of that file succeeds: `Problem`
/// tells what stops the writes of a folder, and `RetryFailed` writes again what a failed `Replace` was to write, so
/// that what the game holds in memory reaches the disk once there is room for it.
namespace Skarn::Files {

/// Why files cannot be written, the worse first.
enum class EProblem { None, Full, NotWritable };

/// The file's bytes; none when it is missing or unreadable. Only for a file that is there but cannot be read, `error`
/// is given the reason.
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);

/// Replaces the file in one step, so that a crash or a full disk leaves either the old or the new content. Missing
/// folders are created and only the owner may read the file. A failure is logged once, until the file is written
/// again, or given to `error` instead.
bool Replace(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

/// Adds to the end of the file, creating it and its folders when missing. A write that fails is taken back, so the
/// file keeps what it had. A failure is logged once, until the file is written again.
bool Append(const std::filesystem::path& path, std::string_view content);

/// Removes a file or a folder with all it holds, along with any write of it that waits to be retried.
bool Remove(const std::filesystem::path& path);

/// Whether a name that came from outside names one entry of a folder and cannot lead out of it.
bool IsPlainName(std::string_view name);

/// For writers of their own, such as a database: records that the file cannot be written, and logs `message` unless
/// that was known already. It stays so until `ReportWritten`.
void ReportFailure(const std::filesystem::path& path, EProblem problem, std::string_view message);
void ReportWritten(const std::filesystem::path& path);
/// The problem that an errno of a failed write stands for.
EProblem ProblemOf(int errnoValue);

/// The worst of what stops the writes of files in the folder, as the latest writes of each file found it.
EProblem Problem(const std::filesystem::path& folder);
/// Writes again what failed `Replace` calls within the folder were to write, where the file's folder is there.
void RetryFailed(const std::filesystem::path& folder);

} // namespace Skarn::Files
