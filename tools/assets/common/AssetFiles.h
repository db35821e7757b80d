#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace Skarn {

// Each of these throws an error that names the file. Writing creates the missing folders.
std::string ReadFile(const std::filesystem::path& path);
nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
void WriteImage(const std::filesystem::path& path, const QImage& image);
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// The files at any depth below a folder, relative to it and sorted; none when the folder is missing.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

/// Runs `job(0)` to `job(count - 1)` on all cores and rethrows a job's error.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

} // namespace Skarn
