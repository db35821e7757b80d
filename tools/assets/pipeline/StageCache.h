#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Skarn {

/// Keeps the output of stages by the hash of their inputs. Any number of processes may share one cache.
class StageCache {
public:
    using FolderAction = std::function<void(const std::filesystem::path&)>;

    explicit StageCache(std::filesystem::path folder);

    /// Hands an entry's folder to `use`, after `fill` has made it if it was missing. A failed `fill` leaves no entry.
    void Use(const std::string& stage, const std::string& hash, const FolderAction& fill, const FolderAction& use);

private:
    void Prune(const std::filesystem::path& stageFolder);

    std::filesystem::path m_folder;
};

} // namespace Skarn
