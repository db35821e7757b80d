#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations that report failure by their result and never throw.
namespace Skarn::Files {

/// The file's bytes; none when it is missing or unreadable. Only for a file that is there but cannot be read, `error`
/// is given the reason.
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);

/// Replaces the file in one step, so that a crash leaves either the old or the new content. Missing folders are
/// created and only the owner may read the file. A failure is logged, or given to `error` instead.
bool Replace(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

/// Adds to the end of the file, creating it and its folders when missing. A failure is logged.
bool Append(const std::filesystem::path& path, std::string_view content);

/// Whether a name that came from outside names one entry of a folder and cannot lead out of it.
bool IsPlainName(std::string_view name);

} // namespace Skarn::Files
