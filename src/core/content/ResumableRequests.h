#pragma once

#include "core/content/RangeDownload.h"
#include "engine/Async.h"

#include <QElapsedTimer>

namespace Skarn {

/// What the two resumable downloads of one bundle file share. Neither retries; a new request goes on where the last
/// one stopped.
class ResumableRequest : public Tracked {
public:
    EHttpState State() const { return m_response.state; }
    int StatusCode() const { return m_response.statusCode; }
    const HttpResponse& HTTPResponse() const { return m_response; }
    /// Whether the request has ended, well or not.
    bool IsDone() const { return State() != EHttpState::Pending; }

protected:
    /// Throws std::invalid_argument for a name that leads out of the bundles folder.
    ResumableRequest(std::string bName, std::string dlUrl, std::string hash, bool forceReload);
    ~ResumableRequest() = default;

    std::string Key(std::string_view suffix) const { return m_bName + '_' + std::string(suffix); }
    std::filesystem::path PathWith(const std::string& extension) const { return m_dataPath.string() + '.' + extension; }
    void Begin();
    /// Keeps and logs the outcome.
    void End(const HttpResponse& response);

    const std::string m_bName;
    const std::string m_dlUrl;
    const std::string m_bHash;
    const bool m_forceReload;
    const std::filesystem::path m_dataPath;

private:
    HttpResponse m_response;
    QElapsedTimer m_sinceSent;
};

/// Downloads a bundle file in one stream. The file in the bundles folder is replaced only by a whole new one.
class ResumableStreamingRequest final : public ResumableRequest {
public:
    ResumableStreamingRequest(std::string bName, std::string dlUrl, std::string hash, bool forceReload = false);

    ResumableStreamingRequest& SendWebRequest();
    /// The bundle's files, unpacked and one after the other. Fails when the file does not match the hash.
    Async<std::string> GetContentAsync() const;
    void Abort();
    /// Aborts without a report, as destroying the request does.
    void Dispose() { m_download.reset(); }
    void DeleteKeys();

    bool IsAllreadyLoaded() const;
    int DownloadLength() const;
    int ProcessedBytes() const;
    std::string LastLoadedHash() const;
    std::string LastLoadedURL() const;

    /// The bytes that the device has, and the whole length.
    Event<int, int> OnDownloadProgress;

private:
    bool IsSameAsLast() const { return LastLoadedHash() == m_bHash && LastLoadedURL() == m_dlUrl; }
    void RecordProgress();
    void OnRequestFinished(HttpResponse response);

    const std::filesystem::path m_dataPathDownload;
    std::unique_ptr<RangeDownload> m_download;
};

/// One byte range of a bundle file, both ends included.
struct DownloadSegment {
    int index = 0;
    std::int64_t startByte = 0;
    std::int64_t endByte = 0;
};

/// Downloads a bundle file as eight ranges at once, into the part files "<name>.0" to "<name>.7". It does not join
/// them.
class ResumableMultithreadedStreamingRequest final : public ResumableRequest {
public:
    static constexpr int threadCount = 8;

    ResumableMultithreadedStreamingRequest(
        std::string bName, std::string dlUrl, std::string hash, bool forceReload = false);
    ~ResumableMultithreadedStreamingRequest() { Dispose(); }

    /// The last segment ends at `length`, one past the last byte.
    static std::vector<DownloadSegment> Segments(std::int64_t length);

    ResumableMultithreadedStreamingRequest& SendWebRequest();
    void Dispose();

private:
    void OnProbeHeaders(const HttpResponse& headers);
    void OnPartFinished(const HttpResponse& response);

    std::shared_ptr<IHttpCall> m_probe;
    std::vector<std::unique_ptr<RangeDownload>> m_downloadThreads;
    int m_finishedParts = 0;
};

} // namespace Skarn
