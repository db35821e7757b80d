/*
 * Reads and writes files for the asset stages, and spreads jobs over threads. Failures surface as
 * exceptions, and the writing functions create the folders they need.
 */
#include "common/AssetFiles.h"

#include <QImage>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

namespace Skarn {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::string bytes(fs::file_size(path), '\0');
    // A file that yields fewer bytes than its size said also fails here. If the size cannot be
    // read, file_size has thrown before.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

nlohmann::ordered_json ReadJsonFile(const fs::path& path)
{
    try {
        return nlohmann::ordered_json::parse(ReadFile(path));
    } catch (const nlohmann::json::exception& error) {
        // The parser's message does not name the file, so the path is put in front. Errors from
        // ReadFile pass through unchanged, as they are no JSON exceptions.
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    // The flush brings out write errors that would otherwise appear only on closing, where they
    // would go unnoticed.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

void WriteImage(const fs::path& path, const QImage& image)
{
    // For PNG this selects a light compression, several times faster than the default and little larger.
    constexpr int Quality = 80;
    fs::create_directories(path.parent_path());
    if (!image.save(QString::fromStdString(path.string()), nullptr, Quality))
        throw std::runtime_error("cannot write " + path.string());
}

void CopyFile(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

std::vector<fs::path> ListFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    }
    // The order in which a folder is walked is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

void ParallelFor(size_t count, const std::function<void(size_t)>& job)
{
    std::atomic<size_t> next = 0;
    // The number of hardware threads may be reported as 0, and one worker is needed at least.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic increment hands each index to exactly one worker, so slow jobs do not
            // hold up the others. Jobs run in no fixed order.
            for (size_t index = next++; index < count; index = next++)
                job(index);
        });
    }
    for (auto& worker : workers)
        worker.get();
}

} // namespace Skarn
