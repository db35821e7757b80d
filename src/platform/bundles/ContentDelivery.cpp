/*
 * Connects the catalogue, the bundle cache and the asset system. Initialize has to finish first,
 * since without a catalogue Locate finds nothing; then come DownloadDependencies for what is
 * missing and Mount for what is cached. The catalogue and its text are kept together, because
 * Mount writes the text to disk for later starts.
 */
#include "platform/bundles/ContentDelivery.h"

#include "engine/Assets.h"
#include "platform/Platform.h"
#include "platform/bundles/BundleDownload.h"
#include "platform/bundles/BundleFormat.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/Files.h"

namespace Skarn {
namespace {

/// Short, because a start without a connection waits this long before it turns to the cache.
constexpr float CatalogTimeout = 5.0f;

} // namespace

ContentDelivery::ContentDelivery(std::string baseUrl, std::filesystem::path cacheFolder)
    : m_baseUrl(std::move(baseUrl))
    , m_cache(std::move(cacheFolder))
{
}

Async<bool> ContentDelivery::Initialize()
{
    const Async<bool> result;
    const auto onFinished = [this, result](const HttpResponse& response) {
        // An answer that Parse refuses leads to the stored catalogue just as a failed request
        // does.
        const bool isFromServer = response.IsSuccess() && Adopt(response.body);
        if (!isFromServer) {
            if (std::optional<std::string> cached = Files::Read(CatalogFile()))
                Adopt(std::move(*cached));
        }
        // False even when the stored catalogue was adopted; Catalog() tells whether there is one.
        result.Resolve(isFromServer);
    };
    Platform::Current().Http().Send({
        .url = m_baseUrl + '/' + BundleFormat::CatalogFile,
        .timeout = CatalogTimeout,
        .onFinished = Guard(onFinished),
    });
    return result;
}

// Counts packed bytes. Zero means that nothing is missing, which differs from the empty result.
// The cache check reads the files of each located bundle, so the call can be slow.
std::optional<std::int64_t> ContentDelivery::GetDownloadSize(const Keys& keys) const
{
    if (!m_catalog)
        return std::nullopt;
    std::int64_t size = 0;
    for (const BundleRecord& bundle : LocateMissing(keys))
        size += bundle.size;
    return size;
}

std::unique_ptr<BundleDownload> ContentDelivery::DownloadDependencies(const Keys& keys)
{
    // The constructor already starts the first request. With nothing to fetch, or no catalogue,
    // the download is done at once.
    auto download = std::make_unique<BundleDownload>(m_baseUrl, m_cache, LocateMissing(keys));
    m_lastDownload = download.get();
    return download;
}

bool ContentDelivery::IsDownloading() const
{
    return m_lastDownload && !m_lastDownload->IsDone();
}

void ContentDelivery::Mount(const Keys& keys)
{
    for (const BundleRecord& bundle : Locate(keys)) {
        // Mounts a folder once, however often its keys are asked for. The cache is not checked
        // here, so the bundles must have been installed before.
        if (m_mounted.insert(m_cache.FolderOf(bundle)).second)
            Assets::Mount(m_cache.FolderOf(bundle));
    }
    // Stored here and not on arrival, so that a catalogue whose content was never mounted doesn't
    // replace the one an offline start needs.
    if (m_catalog && Files::Read(CatalogFile()) != m_catalogText)
        Files::Replace(CatalogFile(), m_catalogText);
}

std::vector<BundleRecord> ContentDelivery::Locate(const Keys& keys) const
{
    return m_catalog ? m_catalog->Locate(keys) : std::vector<BundleRecord>{};
}

std::vector<BundleRecord> ContentDelivery::LocateMissing(const Keys& keys) const
{
    std::vector<BundleRecord> bundles = Locate(keys);
    std::erase_if(bundles, [this](const BundleRecord& bundle) { return m_cache.Contains(bundle); });
    return bundles;
}

std::filesystem::path ContentDelivery::CatalogFile() const
{
    return m_cache.Folder() / BundleFormat::CatalogFile;
}

// Parses before it assigns, so a refused text leaves the earlier catalogue and its text in place.
bool ContentDelivery::Adopt(std::string catalogText)
{
    std::optional<ContentCatalog> catalog = ContentCatalog::Parse(catalogText);
    if (!catalog)
        return false;
    m_catalog = std::move(catalog);
    m_catalogText = std::move(catalogText);
    return true;
}

} // namespace Skarn
