#pragma once

#include "engine/Event.h"
#include "engine/Tracked.h"
#include "platform/http/HttpClient.h"

#include <filesystem>
#include <fstream>

namespace Skarn {

/// Streams a range of a resource into a file, going on from what the file holds. Destroying it aborts it silently.
class RangeDownload final : public Tracked {
public:
    RangeDownload(std::string url, std::filesystem::path file, HttpRange range = {});
    ~RangeDownload();

    /// The resource's whole length, as far as these headers tell it.
    static std::optional<std::int64_t> TotalLength(const HttpResponse& headers);
    /// 0 for a file that is missing.
    static std::int64_t SizeOf(const std::filesystem::path& file);

    void Start();
    void Abort();
    /// The place in the whole resource of the next byte for the file.
    std::int64_t Position() const { return m_position; }

    /// Raised for a successful answer only.
    Event<const HttpResponse&> OnHeaders;
    Event<> OnProgress;
    /// A success means that the file holds the whole range. It is closed by then.
    Event<const HttpResponse&> OnFinished;

private:
    void ReadHeaders(const HttpResponse& headers);
    void Write(std::string_view fragment);
    void Fail(std::string reason);
    void Finish(const HttpResponse& response);
    bool IsComplete() const { return m_range.last && m_position > *m_range.last; }

    std::string m_url;
    std::filesystem::path m_path;
    HttpRange m_range;
    std::ofstream m_file;
    std::shared_ptr<IHttpCall> m_call;
    std::int64_t m_position = 0;
    /// The place of the next byte of the answer, which may begin before the range that was asked for.
    std::int64_t m_answerPosition = 0;
    std::optional<std::int64_t> m_totalLength;
    bool m_hasEnded = false;
};

} // namespace Skarn
