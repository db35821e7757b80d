#pragma once

#include "engine/Async.h"
#include "platform/bundles/BundleCache.h"

#include <memory>
#include <set>

namespace Skarn {

class BundleDownload;

/// Delivers downloadable content, asked for by label or by asset key, through the bundle cache.
class ContentDelivery : public Tracked {
public:
    using Keys = std::vector<std::string>;

    ContentDelivery(std::string baseUrl, std::filesystem::path cacheFolder);

    /// Fetches the catalogue; when that fails, the one that was last mounted on this device takes its place.
    /// The result says whether the server answered with one.
    Async<bool> Initialize();
    const std::optional<ContentCatalog>& Catalog() const { return m_catalog; }
    const BundleCache& Cache() const { return m_cache; }

    /// The bytes of the bundles that are not in the cache yet; unknown without a catalogue.
    std::optional<std::int64_t> GetDownloadSize(const Keys& keys) const;
    std::unique_ptr<BundleDownload> DownloadDependencies(const Keys& keys);
    /// Whether the download that was started last is still under way.
    bool IsDownloading() const;

    /// Makes the files of cached bundles loadable as assets, and keeps the catalogue for an offline start.
    void Mount(const Keys& keys);

private:
    std::vector<BundleRecord> Locate(const Keys& keys) const;
    std::vector<BundleRecord> LocateMissing(const Keys& keys) const;
    std::filesystem::path CatalogFile() const;
    bool Adopt(std::string catalogText);

    std::string m_baseUrl;
    BundleCache m_cache;
    std::optional<ContentCatalog> m_catalog;
    std::string m_catalogText;
    std::set<std::filesystem::path> m_mounted;
    Weak<BundleDownload> m_lastDownload;
};

} // namespace Skarn
