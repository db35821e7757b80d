#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Skarn {

enum class EHttpState { Pending, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

using HttpForm = std::vector<std::pair<std::string, std::string>>;
/// Names and values of request headers; a value must be printable ASCII.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The bytes from `first` to `last`, both included; without `last`, to the end.
struct HttpRange {
    std::int64_t first = 0;
    std::optional<std::int64_t> last{};
};

/// Which part of a resource a partial answer holds.
struct HttpContentRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t total = 0;
};

/// What is known of a request's answer.
struct HttpResponse {
    /// Finished means that a whole answer came, whatever its status.
    EHttpState state = EHttpState::Pending;
    /// 0 until the headers have come.
    int statusCode = 0;
    /// The status line's text, or what went wrong.
    std::string message{};
    std::string body{};
    std::optional<std::int64_t> contentLength{};
    std::optional<HttpContentRange> contentRange{};

    bool HasSuccessStatus() const { return statusCode >= 200 && statusCode < 300; }
    bool IsSuccess() const { return state == EHttpState::Finished && HasSuccessStatus(); }
};

/// What a download must bring in each second, on average over each span of its `timeout`.
inline constexpr std::int64_t ProgressBytesPerSecond = 1024;

/// A GET or, with a form, a POST. Answers are never cached. The callbacks run on the main thread, in a later frame.
struct HttpRequest {
    std::string url{};
    std::optional<HttpForm> form{};
    HttpHeaders headers{};
    std::optional<HttpRange> range{};
    /// Seconds of real time in which the answer must make progress: each span of this length from the start must bring
    /// the answer's end, or at least `ProgressBytesPerSecond` of it for each of its seconds. A server that stays
    /// silent, or trickles, ends the request as timed out.
    float timeout = 20.0f;
    std::function<void(const HttpResponse&)> onHeaders{};
    /// When set, it receives the body of a successful answer piece by piece, and `body` stays empty.
    std::function<void(std::string_view)> onFragment{};
    /// Runs exactly once, however the request ends.
    std::function<void(const HttpResponse&)> onFinished{};
};

/// A request under way. Dropping the handle does not end it.
class IHttpCall {
public:
    virtual ~IHttpCall() = default;

    /// Pending until `onFinished` runs.
    virtual EHttpState State() const = 0;
    /// No further headers or fragments are delivered, and `onFinished` reports Aborted unless it has run already.
    virtual void Abort() = 0;
};

/// Sends HTTP requests. Those still under way when it is destroyed are dropped without a callback.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual std::shared_ptr<IHttpCall> Send(HttpRequest request) = 0;
};

/// Makes a text safe to use as one segment of a path or one value of a query.
std::string PercentEncode(std::string_view text);

} // namespace Skarn
