#include "sandbox/database/DatabaseRoutes.h"

#include "engine/Log.h"
#include "platform/storage/SqlDatabase.h"

#include <QHttpServer>
#include <QUrlQuery>

namespace Skarn {
namespace {

using Status = QHttpServerResponder::StatusCode;

constexpr qsizetype MaxUpdateBytes = 4096;

QHttpServerResponse Read(SqlDatabase& database, const QHttpServerRequest& request)
{
    const std::string key = request.query().queryItemValue("key", QUrl::FullyDecoded).toStdString();
    const std::optional<SqlRow> row = database.QueryFirst("SELECT Value FROM CloudUsers WHERE Key = ?", {key});
    return {"text/plain", row ? QByteArray::fromStdString(std::get<std::string>(row->front())) : QByteArray()};
}

QHttpServerResponse Update(SqlDatabase& database, const QHttpServerRequest& request)
{
    if (request.body().size() > MaxUpdateBytes)
        return Status::PayloadTooLarge;
    for (const auto& [key, value] : QUrlQuery(QString::fromUtf8(request.body())).queryItems(QUrl::FullyDecoded)) {
        if (!value.isEmpty())
            database.Execute(
                "INSERT OR IGNORE INTO CloudUsers VALUES (?, ?)", {key.toStdString(), value.toStdString()});
    }
    return Status::Ok;
}

} // namespace

void AddDatabaseRoutes(QHttpServer& http, SqlDatabase& database)
{
    using Method = QHttpServerRequest::Method;
    database.Execute("CREATE TABLE IF NOT EXISTS CloudUsers (Key TEXT PRIMARY KEY, Value TEXT NOT NULL)");
    http.route("/database/users", Method::Get | Method::Post, [&database](const QHttpServerRequest& request) {
        try {
            return request.method() == Method::Get ? Read(database, request) : Update(database, request);
        } catch (const SqlError& failure) {
            Log::Error(failure.what());
            return QHttpServerResponse(Status::InternalServerError);
        }
    });
}

} // namespace Skarn
