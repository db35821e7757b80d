/*
 * Appends the bytes of an HTTP answer to a file while tracking two places in the resource: that of
 * the next byte the file needs and that of the next byte the answer brings. Start asks from the
 * first, ReadHeaders sets the second, and Write drops what the file already has. Success, failure
 * and abort all go through Finish, which reports only once.
 */
#include "core/content/RangeDownload.h"

#include "platform/Platform.h"

namespace Skarn {
namespace {

const HttpResponse WholeRange{.state = EHttpState::Finished, .statusCode = 206};

} // namespace

// The file's size is taken here, not in Start, so a stale file must be removed before
// construction. A range from 101 with 30 bytes on disk goes on at 131.
RangeDownload::RangeDownload(std::string url, std::filesystem::path file, HttpRange range)
    : m_url(std::move(url))
    , m_path(std::move(file))
    , m_range(range)
    , m_position(range.first + SizeOf(m_path))
{
}

RangeDownload::~RangeDownload()
{
    if (m_call)
        m_call->Abort();
}

std::optional<std::int64_t> RangeDownload::TotalLength(const HttpResponse& headers)
{
    return headers.contentRange ? headers.contentRange->total : headers.contentLength;
}

std::int64_t RangeDownload::SizeOf(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : std::int64_t(size);
}

void RangeDownload::Start()
{
    m_file.open(m_path, std::ios::binary | std::ios::app);
    if (!m_file)
        return Fail("Can't open " + m_path.string());
    if (IsComplete())
        return Finish(WholeRange);

    m_call = Platform::Current().Http().Send({
        .url = m_url,
        .range = m_position > 0 ? std::optional(HttpRange{m_position}) : std::nullopt,
        .onHeaders = Guard([this](const HttpResponse& headers) { ReadHeaders(headers); }),
        .onFragment = Guard([this](std::string_view fragment) { Write(fragment); }),
        .onFinished = Guard([this](const HttpResponse& response) {
            // A bounded range that was filled has already ended in Write, so bytes are lacking
            // here. Without a bound the total decides, and an unknown total counts as reached.
            if (response.IsSuccess() && (m_range.last || m_position < m_totalLength))
                Fail("The answer ended early");
            else
                Finish(response);
        }),
    });
}

void RangeDownload::Abort()
{
    Finish({.state = EHttpState::Aborted});
}

void RangeDownload::ReadHeaders(const HttpResponse& headers)
{
    if (!headers.HasSuccessStatus())
        return;
    if (!headers.contentRange) {
        // The server sends everything, which need not be what the file was begun with.
        m_file.close();
        m_file.open(m_path, std::ios::binary | std::ios::trunc);
        m_position = m_range.first;
    }
    m_answerPosition = headers.contentRange ? headers.contentRange->first : 0;
    m_totalLength = TotalLength(headers);
    if (m_answerPosition > m_position)
        return Fail("The answer begins after the range");
    OnHeaders.Raise(headers);
}

void RangeDownload::Write(std::string_view fragment)
{
    // If the file needs byte 101 and the answer starts at 0, two fragments of 60 bytes lose 60 and
    // then 41, which leaves 19 to write.
    const std::int64_t skipped = std::min<std::int64_t>(m_position - m_answerPosition, std::ssize(fragment));
    m_answerPosition += std::ssize(fragment);
    fragment.remove_prefix(skipped);
    // The request names no end, so a fragment may run past the range and is cut.
    if (m_range.last)
        fragment = fragment.substr(0, *m_range.last + 1 - m_position);

    // Flushed each time, so the size on disk keeps up with the position that listeners record.
    if (!m_file.write(fragment.data(), std::ssize(fragment)).flush())
        return Fail("Can't write " + m_path.string());
    m_position += std::ssize(fragment);
    if (IsComplete())
        Finish(WholeRange);
    else
        OnProgress.Raise();
}

void RangeDownload::Fail(std::string reason)
{
    Finish({.state = EHttpState::Error, .message = std::move(reason)});
}

void RangeDownload::Finish(const HttpResponse& response)
{
    if (std::exchange(m_hasEnded, true))
        return;
    if (m_call)
        m_call->Abort();
    m_file.close();
    OnFinished.Raise(response);
}

} // namespace Skarn
