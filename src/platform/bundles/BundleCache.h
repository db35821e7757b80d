#pragma once

#include "platform/bundles/ContentCatalog.h"

#include <filesystem>

namespace Skarn {

/// The bundles on the device: a folder for each name, and in it each version, unpacked, under its hash.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path FolderOf(const BundleRecord& bundle) const;
    /// Where the bundle is collected while it is downloaded.
    std::filesystem::path DownloadFileOf(const BundleRecord& bundle) const;

    /// Whether every file of the bundle is there as it was installed. Reads them all.
    bool Contains(const BundleRecord& bundle) const;

    /// Checks the downloaded file against the hash and unpacks it; the file is used up either way. Returns what went
    /// wrong, if anything. Safe to call from a worker thread.
    std::optional<std::string> Install(const BundleRecord& bundle) const;

private:
    std::filesystem::path m_folder;
};

} // namespace Skarn
