#pragma once

class QHttpServer;

namespace Skarn {

class SqlDatabase;

/// Serves the cloud database's one node, "users". Its callers have no login, so a stored value is never replaced.
void AddDatabaseRoutes(QHttpServer& http, SqlDatabase& database);

} // namespace Skarn
