/*
 * Works through a list of bundles as a chain of callbacks: Request starts a transfer, the HTTP
 * handlers append to the download file, Install unpacks on a worker thread, and OnInstalled moves
 * to the next bundle on the main thread. m_index names the bundle that all of them work on, and
 * m_receivedBytes follows the length of its download file. Fail ends the chain by making IsDone
 * true.
 */
#include "platform/bundles/BundleDownload.h"

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/Platform.h"
#include "platform/bundles/BundleFormat.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

namespace Skarn {

BundleDownload::BundleDownload(std::string baseUrl, BundleCache cache, std::vector<BundleRecord> bundles)
    : m_baseUrl(std::move(baseUrl))
    , m_cache(std::move(cache))
    , m_bundles(std::move(bundles))
{
    for (const BundleRecord& bundle : m_bundles)
        m_totalBytes += bundle.size;
    // An empty list is done, and successful, from the start.
    if (!IsDone())
        Request();
}

BundleDownload::~BundleDownload()
{
    if (m_call)
        m_call->Abort();
}

void BundleDownload::Request()
{
    std::error_code isMissing;
    const std::uintmax_t size = std::filesystem::file_size(m_cache.DownloadFileOf(Current()), isMissing);
    m_receivedBytes = isMissing ? 0 : static_cast<std::int64_t>(size);
    // With 300 of 1000 bytes on disk the request asks for the rest from 300; with all 1000 it goes
    // straight to unpacking.
    if (m_receivedBytes >= Current().size)
        return Install();

    m_call = Platform::Current().Http().Send({
        .url = m_baseUrl + '/' + PercentEncode(BundleFormat::FileName(Current().name, Current().hash)),
        .range = m_receivedBytes > 0 ? std::optional(HttpRange{m_receivedBytes}) : std::nullopt,
        .onHeaders = Guard([this](const HttpResponse& response) { OnHeaders(response); }),
        .onFragment = Guard([this](std::string_view fragment) { OnFragment(fragment); }),
        .onFinished = Guard([this](const HttpResponse& response) { OnFinished(response); }),
    });
}

// Has to act before the first fragment, or a whole file would be appended to the part already
// there.
void BundleDownload::OnHeaders(const HttpResponse& response)
{
    // A server may ignore the range and send the whole file.
    if (response.HasSuccessStatus() && !response.contentRange)
        DiscardReceived();
}

void BundleDownload::OnFragment(std::string_view fragment)
{
    // Checked before writing, so the download file can't grow beyond the size in the catalogue.
    if (m_receivedBytes + std::ssize(fragment) <= Current().size
        && Files::Append(m_cache.DownloadFileOf(Current()), fragment)) {
        m_receivedBytes += std::ssize(fragment);
        return;
    }
    DiscardReceived();
    m_call->Abort();
}

void BundleDownload::OnFinished(const HttpResponse& response)
{
    constexpr int rangeNotSatisfiable = 416;
    if (response.IsSuccess())
        return Install();
    // The part on disk doesn't fit what the server has, so the next attempt must start from
    // nothing. After other errors the part stays and can be resumed.
    if (response.statusCode == rangeNotSatisfiable)
        DiscardReceived();
    Fail(response.message);
}

void BundleDownload::Install()
{
    m_installing.emplace();
    auto report = Guard([this](const std::optional<std::string>& error) { OnInstalled(error); });
    // The worker gets copies of the cache and the record and leaves the members alone; its result
    // travels back through the main thread.
    m_worker = std::async(std::launch::async, [cache = m_cache, bundle = Current(), report] {
        MainThread::Post([report, error = cache.Install(bundle)] { report(error); });
    });
}

void BundleDownload::OnInstalled(const std::optional<std::string>& error)
{
    m_installing.reset();
    // Install has used up the file. Resetting this before m_installedBytes grows keeps
    // DownloadedBytes from counting the bundle twice.
    m_receivedBytes = 0;
    if (error)
        return Fail(*error);

    m_installedBytes += Current().size;
    ++m_index;
    if (!IsDone())
        Request();
}

void BundleDownload::DiscardReceived()
{
    std::error_code ignored; // A file that stays is caught by the hash check.
    std::filesystem::remove(m_cache.DownloadFileOf(Current()), ignored);
    m_receivedBytes = 0;
}

void BundleDownload::Fail(const std::string& reason)
{
    Log::Warning(fmt::format("[BundleDownload] Bundle {} failed: {}", Current().name, reason));
    m_hasFailed = true;
}

} // namespace Skarn
