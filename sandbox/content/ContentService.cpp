/*
 * Answers GET requests for the configuration, the catalogue, bundles and pages from files on disk.
 * Names go through ReadEntry, and a missing file ends as a 404. The catalogue and the bundles
 * share one route and part by file name in ServeContent. The arranged misfortunes are members that
 * std::exchange resets at the moment they are used, so each spoils one response.
 */
#include "sandbox/content/ContentService.h"

#include "engine/Log.h"
#include "platform/bundles/BundleFormat.h"
#include "platform/storage/Files.h"

#include <QHttpServer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace Skarn {
namespace {

using Status = QHttpServerResponder::StatusCode;

struct ByteRange {
    qsizetype First;
    qsizetype Last;
};

// A name that is not plain gives the same empty result as a file that cannot be read, so callers
// answer both alike.
std::optional<QByteArray> ReadEntry(const std::filesystem::path& folder, const std::string& name)
{
    const std::optional<std::string> bytes = Files::IsPlainName(name) ? Files::Read(folder / name) : std::nullopt;
    return bytes ? std::optional(QByteArray::fromStdString(*bytes)) : std::nullopt;
}

/// Any other form of the header is ignored, as HTTP allows.
std::optional<ByteRange> ParseRange(const QByteArray& header, qsizetype size)
{
    // At most 18 digits, so that the numbers fit into 64 bits.
    static const QRegularExpression pattern(R"(^bytes=(\d{1,18})-(\d{0,18})$)");
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header));
    if (!match.hasMatch())
        return std::nullopt;
    // Both ends are inclusive. For a file of 10 bytes, "bytes=5-" gives 5 to 9, and "bytes=2-50"
    // is also cut to 9. "bytes=-5" does not match, so the whole file is sent.
    const qsizetype last = match.captured(2).isEmpty() ? size : match.captured(2).toLongLong();
    return ByteRange{match.captured(1).toLongLong(), std::min(last, size - 1)};
}

} // namespace

ContentService::ContentService(const SandboxOptions& options, QHttpServer& http)
    : m_settingsFolder(options.ContentFolder() / "sandbox")
    , m_bundleFolder(options.ShareFolder / "bundles")
{
    constexpr auto get = QHttpServerRequest::Method::Get;
    http.route("/config", get, [this](QHttpServerResponder&& responder) { ServeConfig(responder); });
    http.route("/content/prod/<arg>", get,
        [this](const QString& name, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            ServeContent(name.toStdString(), request, responder);
        });
    http.route("/pages/<arg>", get, [this](const QString& name) {
        const std::optional<QByteArray> page = ReadEntry(m_settingsFolder / "pages", name.toStdString());
        return page ? QHttpServerResponse("text/html", *page) : QHttpServerResponse(Status::NotFound);
    });
}

void ContentService::ServeConfig(QHttpServerResponder& responder) const
{
    const std::filesystem::path file = m_settingsFolder / "remote-config.json";
    std::optional<Json> config = TryParseJson(Files::Read(file).value_or(""));
    if (!config || !config->is_object()) {
        Log::Error(file.string() + " is not a JSON object");
        return responder.write(Status::InternalServerError);
    }
    // The overrides go in last, so they win over the values in the file.
    config->update(m_remoteOverrides);
    responder.write(QByteArray::fromStdString(WriteJson(*config)), "application/json");
}

void ContentService::ServeContent(
    const std::string& name, const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    const std::optional<QByteArray> bytes = ReadEntry(m_bundleFolder, name);
    // Raised before the outcome is known, so a request for a missing catalogue counts too.
    if (name == BundleFormat::CatalogFile)
        OnCatalogRequested.Raise();
    // The order of the tests matters: the trickle flag is reset only when a catalogue is asked for
    // and exists, so a bundle request leaves it set.
    if (!bytes)
        responder.write(Status::NotFound);
    else if (name == BundleFormat::CatalogFile && std::exchange(m_tricklesNextCatalog, false))
        Trickle(*bytes, responder);
    else if (name == BundleFormat::CatalogFile)
        responder.write(*bytes, "application/json");
    else
        ServeBundle(name, *bytes, request.value("Range"), responder);
}

void ContentService::Trickle(const QByteArray& bytes, QHttpServerResponder& responder)
{
    responder.writeStatusLine(Status::Ok);
    responder.writeHeader("Content-Type", "application/json");
    // The full length is announced at once, so the client keeps waiting for the rest. A catalogue
    // of 300 bytes takes about 299 seconds.
    responder.writeHeader("Content-Length", QByteArray::number(bytes.size()));
    responder.writeBody(bytes.first(1));
    QTcpSocket* socket = responder.socket();
    // The timer is the socket's child and ends with it, so the callback never sees a dead socket.
    // The responder is only borrowed for this call, so later bytes are written straight to the
    // socket.
    auto* timer = new QTimer(socket);
    timer->callOnTimeout([socket, bytes, sent = qsizetype{1}]() mutable {
        if (sent < bytes.size())
            socket->write(bytes.sliced(sent++, 1));
    });
    timer->start(1000);
}

void ContentService::ServeBundle(
    const std::string& name, QByteArray bytes, QByteArray rangeHeader, QHttpServerResponder& responder)
{
    // Only a request with a Range header uses up this flag. It is then answered with status 200
    // and the whole file.
    if (!rangeHeader.isEmpty() && std::exchange(m_ignoresNextRange, false))
        rangeHeader.clear();
    const std::optional<ByteRange> range = ParseRange(rangeHeader, bytes.size());
    // For a file of 10 bytes, "bytes=10-" gives First 10 and Last 9. Returning here also keeps the
    // slice below within bounds and raises no event for a bundle that is not sent.
    if (range && range->First > range->Last)
        return responder.write(Status::RequestRangeNotSatisfiable);
    OnBundleRequested.Raise({name, range ? range->First : 0});

    responder.writeStatusLine(range ? Status::PartialContent : Status::Ok);
    if (range) {
        // Needs the size of the whole file, so it comes before the slice.
        const std::string header = fmt::format("bytes {}-{}/{}", range->First, range->Last, bytes.size());
        responder.writeHeader("Content-Range", QByteArray::fromStdString(header));
        bytes = bytes.sliced(range->First, range->Last - range->First + 1);
    }
    responder.writeHeader("Content-Type", "application/octet-stream");
    responder.writeHeader("Content-Length", QByteArray::number(bytes.size()));

    // Flips one bit in the middle of the part being sent. The length stays right, so only a check
    // of the content can notice.
    if (!bytes.isEmpty() && std::exchange(m_corruptsNext, false))
        bytes[bytes.size() / 2] ^= 1;
    // Content-Length above still names the full part, so the client sees the connection end early.
    // Disconnecting waits until the written bytes are out.
    const std::optional<qsizetype> cutAfter = std::exchange(m_cutAfter, std::nullopt);
    responder.writeBody(bytes.left(cutAfter.value_or(bytes.size())));
    if (cutAfter)
        responder.socket()->disconnectFromHost();
}

} // namespace Skarn
