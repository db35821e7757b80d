#pragma once

#include <string>

class QHttpServer;

namespace Skarn {

class SqlDatabase;

/// Serves the cloud database's one node, "users", to callers who prove their user id as a backend login does. Each
/// caller reads and adds only the child under its own user id, and a stored value is never replaced.
void AddDatabaseRoutes(QHttpServer& http, SqlDatabase& database, std::string sharedKey);

} // namespace Skarn
