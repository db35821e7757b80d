/*
 * Sends requests through Qt's network manager and turns the signals of each reply into callbacks
 * on the main thread. `Send` creates the reply and a call object that watches it; data arrives in
 * `Receive`, and a finish, a timeout, an abort or an oversized body all lead to `End`. Nothing is
 * called back directly: `Deliver` and `End` post to `MainThread`, and headers, fragments and the
 * end reach the caller in the order in which that queue runs them.
 */
#include "platform/http/DesktopHttpClient.h"

#include "engine/Engine.h"
#include "engine/MainThread.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <fmt/format.h>

#include <cmath>

namespace Skarn {
namespace {

QByteArray EncodeForm(const HttpForm& form)
{
    std::string body;
    // Each pair adds at least "=", so an empty body marks the first pair. Two pairs give
    // "a=1&b=2".
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    return QByteArray::fromStdString(body);
}

QNetworkRequest ToNetworkRequest(const HttpRequest& request)
{
    QUrl url(QString::fromStdString(request.url));
    // Qt would also read local files; any other scheme is made to fail as an unknown one.
    if (url.scheme() != "http" && url.scheme() != "https")
        url.setScheme("unsupported");

    QNetworkRequest result(url);
    // Ranges and lengths count the bytes of the resource itself.
    result.setRawHeader("Accept-Encoding", "identity");
    // A header set later replaces an earlier one of the same name: the caller can override the
    // encoding above, but not the form's type or the range below.
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    if (request.form)
        result.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    if (const auto& range = request.range) {
        // First 100 and last 199 give "bytes=100-199"; without a last byte it is "bytes=100-".
        const QByteArray last = range->last ? QByteArray::number(qint64(*range->last)) : QByteArray();
        result.setRawHeader("Range", "bytes=" + QByteArray::number(qint64(range->first)) + '-' + last);
    }
    return result;
}

std::optional<HttpContentRange> ParseContentRange(const QByteArray& header)
{
    // Eighteen digits always fit in 64 bits, so the conversions can't overflow. An unknown total,
    // sent as "*", doesn't match and gives no range.
    static const QRegularExpression pattern(R"(^bytes (\d{1,18})-(\d{1,18})/(\d{1,18})$)");
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header));
    if (!match.hasMatch())
        return std::nullopt;
    return HttpContentRange{
        match.captured(1).toLongLong(), match.captured(2).toLongLong(), match.captured(3).toLongLong()};
}

/// Qt reports an error status as an error too; those are numbered above the failures of the transfer itself.
bool IsTransferError(QNetworkReply::NetworkError error)
{
    // `ProtocolFailure` is named separately because its number lies above the status errors
    // although the transfer broke. A 404 is not counted here.
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        || error == QNetworkReply::ProtocolFailure;
}

/// Follows one reply and hands what it sees to the frame loop. The reply's connections keep it alive.
class DesktopHttpCall final : public IHttpCall, public std::enable_shared_from_this<DesktopHttpCall> {
public:
    DesktopHttpCall(HttpRequest request, QNetworkReply* reply)
        : m_request(std::move(request))
        , m_reply(reply)
        , m_client(reply->manager())
        , m_progress(new QTimer(reply))
    {
    }

    // Can't be part of the constructor, as `shared_from_this` needs a `shared_ptr` that already
    // owns the object.
    void Watch()
    {
        const auto self = shared_from_this();
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [self] { self->Receive(); });
        QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [self] { self->OnReplyFinished(); });
        // Covers a reply destroyed along with its client, for which `End` doesn't run; the engine
        // must not stay busy for it.
        QObject::connect(m_reply, &QObject::destroyed, [self] { self->m_busy.reset(); });
        m_progress->callOnTimeout(m_reply, [self] { self->OnSpanEnd(); });
        // The timer repeats, so each timeout starts the next span.
        m_progress->start(qRound(m_request.timeout * 1000.0f));
    }

    EHttpState State() const override { return m_state; }

    void Abort() override
    {
        // Set even when the call has ended but its report is still queued; `ReportEnd` then
        // reports Aborted all the same.
        m_isAborted = true;
        End(EHttpState::Aborted, "Aborted");
    }

private:
    void ReadHeaders()
    {
        // Called again with each piece of data, but does its work once: a status other than 0
        // means that the headers have been taken.
        if (m_response.statusCode != 0)
            return;
        m_response.statusCode = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_response.statusCode == 0)
            return;
        m_response.message = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
        if (const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader); length.isValid())
            m_response.contentLength = length.toLongLong();
        m_response.contentRange = ParseContentRange(m_reply->rawHeader("Content-Range"));
        // Hands over a copy, since `m_response` may have changed by the time the callback runs.
        if (m_request.onHeaders)
            Deliver([this, headers = m_response] { m_request.onHeaders(headers); });
    }

    void Receive()
    {
        // Aborting the reply emits `finished` from within `End`, which leads back here; the rest
        // must not be read then.
        if (m_hasEnded)
            return;
        ReadHeaders();
        if (m_reply->bytesAvailable() == 0)
            return;

        std::string fragment = m_reply->readAll().toStdString();
        m_bytesInSpan += std::ssize(fragment);
        // The body of a failure status is collected even when `onFragment` is set, so fragments
        // hold only the wanted resource. The size limit applies just to what is collected.
        if (m_request.onFragment && m_response.HasSuccessStatus())
            Deliver([this, fragment = std::move(fragment)] { m_request.onFragment(fragment); });
        else if (m_response.body.size() + fragment.size() > DesktopHttpClient::MaxBodySize)
            End(EHttpState::Error, "The answer is too large");
        else
            m_response.body += fragment;
    }

    void OnReplyFinished()
    {
        // An answer without a body gives no `readyRead`, so its headers are read here; so is any
        // data still waiting.
        Receive();
        // Without a status there was no HTTP answer at all, for example with an unsupported
        // scheme.
        if (m_response.statusCode == 0 || IsTransferError(m_reply->error()))
            End(EHttpState::Error, m_reply->errorString().toStdString());
        else
            End(EHttpState::Finished, m_response.message);
    }

    void OnSpanEnd()
    {
        const auto enough = static_cast<std::int64_t>(std::ceil(m_request.timeout * ProgressBytesPerSecond));
        // A timeout of 20 seconds asks for 20480 bytes per span. The count restarts at zero, so a
        // fast span doesn't make up for a slow one.
        if (std::exchange(m_bytesInSpan, 0) >= enough)
            return;
        // The status decides between the two timeouts, so headers that have come must be taken
        // first.
        ReadHeaders();
        End(m_response.statusCode == 0 ? EHttpState::ConnectionTimedOut : EHttpState::TimedOut, "Timed out");
    }

    void End(EHttpState state, std::string message)
    {
        // The first end wins. The flag is set before `abort` below, whose `finished` signal would
        // otherwise end the call a second time with another state.
        if (!m_reply || std::exchange(m_hasEnded, true))
            return;
        m_response.state = state;
        m_response.message = std::move(message);
        m_progress->stop();
        if (!m_reply->isFinished())
            m_reply->abort();
        // Deleted later, because this may be running inside one of the reply's own signals.
        m_reply->deleteLater();
        MainThread::Post([self = shared_from_this()] { self->ReportEnd(); });
        m_busy.reset();
    }

    void ReportEnd()
    {
        if (m_isAborted)
            m_response.state = EHttpState::Aborted;
        // Set before the callback, so that `State` already gives the final value inside
        // `onFinished`.
        m_state = m_response.state;
        // Lets go of whatever the callbacks hold, which may be the owner of this call's handle.
        const HttpRequest request = std::exchange(m_request, {});
        if (m_client && request.onFinished)
            request.onFinished(m_response);
    }

    void Deliver(std::function<void()> callback)
    {
        MainThread::Post([self = shared_from_this(), callback = std::move(callback)] {
            // Tested when the callback is due, not when it is posted, so an abort or the client's
            // end also stops what is already queued.
            if (self->m_client && !self->m_isAborted)
                callback();
        });
    }

    HttpRequest m_request;
    HttpResponse m_response;
    QPointer<QNetworkReply> m_reply;
    QPointer<QNetworkAccessManager> m_client;
    // Belongs to the reply and dies with it; `End` touches it only after checking `m_reply`.
    QTimer* m_progress;
    std::int64_t m_bytesInSpan = 0;
    // Held from construction until `End` or the reply's destruction.
    std::optional<Engine::Busy> m_busy{std::in_place};
    EHttpState m_state = EHttpState::Pending;
    bool m_hasEnded = false;
    bool m_isAborted = false;
};

} // namespace

std::string PercentEncode(std::string_view text)
{
    // Keeps letters, digits and "-._~"; "a/b c" becomes "a%2Fb%20c". The explicit length carries
    // zero bytes along.
    return QByteArray(text.data(), std::ssize(text)).toPercentEncoding().toStdString();
}

DesktopHttpClient::DesktopHttpClient()
    : m_network(std::make_unique<QNetworkAccessManager>())
{
}

DesktopHttpClient::~DesktopHttpClient()
{
    // A reply that is destroyed half-way would report that as its end.
    for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>())
        QObject::disconnect(reply, &QNetworkReply::finished, reply, nullptr);
}

std::shared_ptr<IHttpCall> DesktopHttpClient::Send(HttpRequest request)
{
    const QNetworkRequest networkRequest = ToNetworkRequest(request);
    QNetworkReply* reply =
        request.form ? m_network->post(networkRequest, EncodeForm(*request.form)) : m_network->get(networkRequest);
    // `request` is moved away here, so the network request and the form's body have to be made
    // from it beforehand.
    const auto call = std::make_shared<DesktopHttpCall>(std::move(request), reply);
    call->Watch();
    return call;
}

} // namespace Skarn
