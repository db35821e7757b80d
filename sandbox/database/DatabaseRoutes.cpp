/*
 * Keeps one text per user in the CloudUsers table and serves it under a single route, GET to read
 * and POST to store. Caller first settles who is asking from two headers, and without that the
 * request ends as 401. Read and Update then compare each key with that user id, so a user reaches
 * only the row of that name.
 */
#include "sandbox/database/DatabaseRoutes.h"

#include "engine/Log.h"
#include "platform/backend/BackendFrames.h"
#include "platform/database/CloudDatabase.h"
#include "platform/storage/SqlDatabase.h"
#include "sandbox/Signatures.h"

#include <QHttpServer>
#include <QUrlQuery>

namespace Skarn {
namespace {

using Status = QHttpServerResponder::StatusCode;

// Measured on the body as sent, before percent decoding.
constexpr qsizetype MaxUpdateBytes = 4096;

/// The user id that the request proves, or none.
std::optional<std::string> Caller(const QHttpServerRequest& request, const std::string& sharedKey)
{
    // Header values arrive percent-encoded, and the signature is checked over the decoded user id.
    const auto header = [&](const char* name) {
        return QByteArray::fromPercentEncoding(request.value(name)).toStdString();
    };
    const std::string userId = header(CloudCredentials::USER_HEADER);
    if (userId.empty()
        || !SignaturesMatch(header(CloudCredentials::AUTH_HEADER), BackendFrames::CalcAuth(userId, sharedKey)))
        return std::nullopt;
    return userId;
}

QHttpServerResponse Read(SqlDatabase& database, const QHttpServerRequest& request, const std::string& caller)
{
    const std::string key = request.query().queryItemValue("key", QUrl::FullyDecoded).toStdString();
    if (key != caller)
        return Status::Forbidden;
    const std::optional<SqlRow> row = database.QueryFirst("SELECT Value FROM CloudUsers WHERE Key = ?", {key});
    // A user without a row gets an empty text with status 200, not an error.
    return {"text/plain", row ? QByteArray::fromStdString(std::get<std::string>(row->front())) : QByteArray()};
}

QHttpServerResponse Update(SqlDatabase& database, const QHttpServerRequest& request, const std::string& caller)
{
    if (request.body().size() > MaxUpdateBytes)
        return Status::PayloadTooLarge;
    const auto children = QUrlQuery(QString::fromUtf8(request.body())).queryItems(QUrl::FullyDecoded);
    // Every pair is checked before the first write, so a body with one foreign key stores nothing
    // at all. A body without pairs passes and changes nothing.
    if (!std::ranges::all_of(children, [&](const auto& child) { return child.first.toStdString() == caller; }))
        return Status::Forbidden;
    // The first value stored for a key stays. A later one is ignored, as is an empty one, and the
    // answer is Ok all the same.
    for (const auto& [key, value] : children) {
        if (!value.isEmpty())
            database.Execute(
                "INSERT OR IGNORE INTO CloudUsers VALUES (?, ?)", {key.toStdString(), value.toStdString()});
    }
    return Status::Ok;
}

} // namespace

// The route keeps a reference to the database, which must therefore outlive the server's use of
// it. The key is moved into the handler.
void AddDatabaseRoutes(QHttpServer& http, SqlDatabase& database, std::string sharedKey)
{
    using Method = QHttpServerRequest::Method;
    database.Execute("CREATE TABLE IF NOT EXISTS CloudUsers (Key TEXT PRIMARY KEY, Value TEXT NOT NULL)");
    http.route("/database/users", Method::Get | Method::Post,
        [&database, sharedKey = std::move(sharedKey)](const QHttpServerRequest& request) {
            const std::optional<std::string> caller = Caller(request, sharedKey);
            if (!caller)
                return QHttpServerResponse(Status::Unauthorized);
            try {
                return request.method() == Method::Get ? Read(database, request, *caller)
                                                       : Update(database, request, *caller);
            } catch (const SqlError& failure) {
                Log::Error(failure.what());
                return QHttpServerResponse(Status::InternalServerError);
            }
        });
}

} // namespace Skarn
