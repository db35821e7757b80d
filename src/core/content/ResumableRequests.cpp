/*
 * Downloads a bundle file either in one stream or as eight ranges at once, resuming from partial
 * files on disk. The preferences hold, under keys that begin with the bundle's name, the hash and
 * length those files belong to; when these no longer match, the files are removed and the download
 * starts over. RangeDownload moves the bytes, and its events come back here to record progress and
 * to end the request. Begin clears the outcome and End keeps it, which is what IsDone reads.
 */
#include "core/content/ResumableRequests.h"

#include "core/helpers/ApplicationHelpers.h"
#include "core/helpers/Format.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/Platform.h"
#include "platform/bundles/BundleFormat.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace Skarn {
namespace {

namespace fs = std::filesystem;

constexpr char clProcessedBytes[] = "clProcessedBytes";
constexpr char clDownloadLength[] = "clDownloadLength";
constexpr char clLastLoadedHash[] = "clLastLoadedHash";
// Holds the address itself, not a hash of it.
constexpr char clLastLoadedURLHash[] = "clLastLoadedURLHash";
// Separate from the cl keys, so that a streamed and a split download of one bundle do not take
// each other's state for their own.
constexpr char mlDownloadLength[] = "mlDownloadLength";
constexpr char mlLastLoadedHash[] = "mlLastLoadedHash";

Preferences& Prefs()
{
    return Platform::Current().Prefs();
}

fs::path BundlePath(const std::string& name)
{
    if (!Files::IsPlainName(name))
        throw std::invalid_argument("Not the name of a bundle: " + name);
    return ApplicationHelpers::AssetBundlesFolder() / name;
}

void Remove(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(file, ignored);
}

} // namespace

ResumableRequest::ResumableRequest(std::string bName, std::string dlUrl, std::string hash, bool forceReload)
    : m_bName(std::move(bName))
    , m_dlUrl(std::move(dlUrl))
    , m_bHash(std::move(hash))
    , m_forceReload(forceReload)
    , m_dataPath(BundlePath(m_bName))
{
}

void ResumableRequest::Begin()
{
    m_response = {};
    m_sinceSent.start();
}

void ResumableRequest::End(const HttpResponse& response)
{
    m_response = response;
    switch (response.state) {
    case EHttpState::Finished:
        if (response.IsSuccess())
            return Log::Info(Format("Streaming finished in {0:N0}ms", m_sinceSent.elapsed()));
        return Log::Warning(
            Format("Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}",
                response.statusCode, response.message, response.body));
    case EHttpState::Error:
        return Log::Error(
            "Request Finished with Error! " + (response.message.empty() ? "No Exception" : response.message));
    case EHttpState::Aborted:
        return Log::Warning("Request Aborted!");
    case EHttpState::ConnectionTimedOut:
        return Log::Error("Connection Timed Out!");
    case EHttpState::TimedOut:
        return Log::Error("Processing the request Timed Out!");
    case EHttpState::Pending:
        return;
    }
}

ResumableStreamingRequest::ResumableStreamingRequest(
    std::string bName, std::string dlUrl, std::string hash, bool forceReload)
    : ResumableRequest(std::move(bName), std::move(dlUrl), std::move(hash), forceReload)
    , m_dataPathDownload(PathWith("download"))
{
}

// Resuming is decided from the stored hash, address and byte count before this run's values
// replace them. The partial file is removed before RangeDownload is built, because that takes its
// starting place from the file's size.
ResumableStreamingRequest& ResumableStreamingRequest::SendWebRequest()
{
    Dispose();
    Begin();
    const std::int64_t received = RangeDownload::SizeOf(m_dataPathDownload);
    // With nothing left to ask for, a server would refuse the range for ever.
    const bool canResume =
        IsSameAsLast() && received > 0 && received == ProcessedBytes() && received != DownloadLength();
    if (m_forceReload || !canResume) {
        Remove(m_dataPathDownload);
        DeleteKeys();
    }
    Prefs().SetString(Key(clLastLoadedHash), m_bHash);
    Prefs().SetString(Key(clLastLoadedURLHash), m_dlUrl);

    m_download = std::make_unique<RangeDownload>(m_dlUrl, m_dataPathDownload);
    m_download->OnHeaders.Add(this, [this](const HttpResponse& headers) {
        // An unknown length is stored as 0. If the server sent everything, RangeDownload has
        // emptied the file by now, so the place recorded next matches it.
        Prefs().SetInt(Key(clDownloadLength), int(RangeDownload::TotalLength(headers).value_or(0)));
        RecordProgress();
    });
    m_download->OnProgress.Add(this, [this] { RecordProgress(); });
    m_download->OnFinished.Add(this, [this](const HttpResponse& response) { OnRequestFinished(response); });
    m_download->Start();
    return *this;
}

void ResumableStreamingRequest::RecordProgress()
{
    // Saved at each step because the next request compares it with the size of the partial file:
    // 5000 bytes on disk with 4000 recorded means starting again from nothing.
    Prefs().SetInt(Key(clProcessedBytes), int(m_download->Position()));
    Prefs().Save();
    OnDownloadProgress.Raise(ProcessedBytes(), DownloadLength());
}

void ResumableStreamingRequest::OnRequestFinished(HttpResponse response)
{
    std::error_code error;
    // An older bundle is replaced only here, after a success. If the rename fails, the success is
    // turned into an error. A failed download leaves the partial file for the next request.
    if (response.IsSuccess())
        fs::rename(m_dataPathDownload, m_dataPath, error);
    if (error) {
        Log::Warning(Format("No file {0} downloaded from {1}", m_bName, m_dlUrl));
        response = {.state = EHttpState::Error, .message = error.message()};
    }
    End(response);
}

Async<std::string> ResumableStreamingRequest::GetContentAsync() const
{
    const Async<std::string> content;
    // The task holds copies of the path and the hash, so it does not need this request to be alive
    // still. The hash is that of the packed file and is checked before unpacking. Empty data
    // stands for a mismatch and for a stream that does not unpack.
    MainThread::Post([content, path = m_dataPath, hash = m_bHash] {
        const std::string packed = Files::Read(path).value_or("");
        // Qt wants four bytes before the stream, with a guess at the unpacked size.
        const QByteArray unpacked = BundleFormat::Hash(packed) == hash
            ? qUncompress(QByteArray(4, 0) + QByteArray::fromStdString(packed))
            : QByteArray();
        if (unpacked.isEmpty())
            content.Fail(path.string() + " is not the bundle that was asked for");
        else
            content.Resolve(unpacked.toStdString());
    });
    return content;
}

void ResumableStreamingRequest::Abort()
{
    if (m_download)
        m_download->Abort();
}

void ResumableStreamingRequest::DeleteKeys()
{
    Prefs().DeleteKey(Key(clProcessedBytes));
    Prefs().DeleteKey(Key(clDownloadLength));
    Prefs().Save();
}

bool ResumableStreamingRequest::IsAllreadyLoaded() const
{
    // While there is a partial file, the stored values are about that one and not about the older file beside it.
    return IsSameAsLast() && fs::exists(m_dataPath) && !fs::exists(m_dataPathDownload)
        && RangeDownload::SizeOf(m_dataPath) == DownloadLength();
}

int ResumableStreamingRequest::DownloadLength() const
{
    return Prefs().GetInt(Key(clDownloadLength));
}

int ResumableStreamingRequest::ProcessedBytes() const
{
    return Prefs().GetInt(Key(clProcessedBytes));
}

std::string ResumableStreamingRequest::LastLoadedHash() const
{
    return Prefs().GetString(Key(clLastLoadedHash));
}

std::string ResumableStreamingRequest::LastLoadedURL() const
{
    return Prefs().GetString(Key(clLastLoadedURLHash));
}

ResumableMultithreadedStreamingRequest::ResumableMultithreadedStreamingRequest(
    std::string bName, std::string dlUrl, std::string hash, bool forceReload)
    : ResumableRequest(std::move(bName), std::move(dlUrl), std::move(hash), forceReload)
{
}

// The share is an eighth of the length, rounded down, and the last segment takes the remainder.
// For 1000 it is 125, which gives 0 to 125, 126 to 250 and so on up to 876 to 1000. Below 8 it is
// 0, and the middle segments run from 1 to 0, empty ranges that RangeDownload completes at once.
std::vector<DownloadSegment> ResumableMultithreadedStreamingRequest::Segments(std::int64_t length)
{
    const std::int64_t share = length / threadCount;
    std::vector<DownloadSegment> segments;
    for (int i = 0; i < threadCount; ++i)
        segments.push_back({i, i == 0 ? 0 : share * i + 1, i == threadCount - 1 ? length : share * (i + 1)});
    return segments;
}

ResumableMultithreadedStreamingRequest& ResumableMultithreadedStreamingRequest::SendWebRequest()
{
    Dispose();
    Begin();
    m_probe = Platform::Current().Http().Send({
        .url = m_dlUrl,
        .onHeaders = Guard([this](const HttpResponse& headers) { OnProbeHeaders(headers); }),
        .onFragment = [](std::string_view) {},
        .onFinished = Guard([this](const HttpResponse& response) {
            // OnProbeHeaders aborts the probe on purpose once it has the headers, and that must
            // not end the request.
            if (response.state != EHttpState::Aborted)
                End(response);
        }),
    });
    return *this;
}

void ResumableMultithreadedStreamingRequest::Dispose()
{
    if (m_probe)
        m_probe->Abort();
    m_downloadThreads.clear();
    m_finishedParts = 0;
}

void ResumableMultithreadedStreamingRequest::OnProbeHeaders(const HttpResponse& headers)
{
    if (!headers.HasSuccessStatus())
        return;
    m_probe->Abort();
    const std::optional<std::int64_t> length = RangeDownload::TotalLength(headers);
    if (!length)
        return End({.state = EHttpState::Error, .message = "The server does not tell the length"});

    const bool canResume = !m_forceReload && Prefs().GetInt(Key(mlDownloadLength)) == *length
        && Prefs().GetString(Key(mlLastLoadedHash)) == m_bHash;
    for (const DownloadSegment& segment : Segments(*length)) {
        const fs::path part = PathWith(std::to_string(segment.index));
        if (!canResume)
            Remove(part);
        const HttpRange range{segment.startByte, std::min(segment.endByte, *length - 1)};
        m_downloadThreads.push_back(std::make_unique<RangeDownload>(m_dlUrl, part, range));
    }
    // Written after stale parts are removed, so that an interruption in between cannot make them
    // look resumable.
    Prefs().SetInt(Key(mlDownloadLength), int(*length));
    Prefs().SetString(Key(mlLastLoadedHash), m_bHash);
    Prefs().Save();

    // Starting waits until all the parts exist, since one that is already full finishes inside
    // Start, and OnPartFinished may go through the whole list. Once a failure has ended the
    // request, the remaining parts are not started.
    for (const auto& thread : m_downloadThreads) {
        thread->OnFinished.Add(this, [this](const HttpResponse& response) { OnPartFinished(response); });
        if (!IsDone())
            thread->Start();
    }
}

void ResumableMultithreadedStreamingRequest::OnPartFinished(const HttpResponse& response)
{
    // A failure skips the count and ends the request at once; of the successes, only the eighth
    // does.
    if (IsDone() || (response.IsSuccess() && ++m_finishedParts < threadCount))
        return;
    // End comes first, so the reports that these aborts raise find the request done and are
    // ignored.
    End(response);
    for (const auto& thread : m_downloadThreads)
        thread->Abort();
}

} // namespace Skarn
