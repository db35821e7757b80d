/*
 * Wraps one SQLite connection and turns its result codes into SqlError. Every statement with
 * parameters goes through Query, which prepares it, binds the values, steps through all rows and
 * copies them out; Execute and QueryFirst build on it. Transaction groups such calls under a
 * savepoint and undoes them when anything throws. Check is the common gate for results, and reads
 * the error details from the connection while they still belong to the failed call.
 */
#include "platform/storage/SqlDatabase.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace Skarn {
namespace {

constexpr int BusyTimeoutMs = 2000;

/// Binds one value, which must outlive the statement's run.
struct Binder {
    // SQLITE_STATIC below makes SQLite keep the pointer without copying, which is why the value
    // has to stay alive.
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const
    {
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const SqlBlob& value) const
    {
        // An empty vector has no address, which would be bound as NULL.
        return value.empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                             : sqlite3_bind_blob64(statement, index, value.data(), value.size(), SQLITE_STATIC);
    }
};

template <typename Container>
Container ReadBytes(sqlite3_stmt* statement, int column)
{
    // The length comes from SQLite and not from a terminator, so zero bytes inside a text survive.
    // An empty blob gives a null pointer and length 0, which makes an empty container.
    const auto* bytes = static_cast<const typename Container::value_type*>(sqlite3_column_blob(statement, column));
    return Container(bytes, bytes + sqlite3_column_bytes(statement, column));
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return ReadBytes<std::string>(statement, column);
    case SQLITE_BLOB:
        return ReadBytes<SqlBlob>(statement, column);
    default:
        return nullptr;
    }
}

/// A path as the path of a "file:" URI, in which "?", "#" and "%" would mean something else.
std::string PercentEncodedPath(const std::filesystem::path& file)
{
    std::string encoded;
    for (const char c : std::filesystem::absolute(file).string()) {
        // A file named "a#1%.db" becomes "a%231%25.db".
        if (c == '?' || c == '#' || c == '%')
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            encoded += c;
    }
    return encoded;
}

} // namespace

bool SqlError::IsOfStorage() const
{
    // An extended code keeps its primary code in the low byte: SQLITE_IOERR_WRITE is 778, or 3 *
    // 256 + 10, and the mask leaves 10, SQLITE_IOERR.
    switch (m_code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

bool SqlError::IsFull() const
{
    // A full disk or quota can also surface as an I/O error, and then only the system's errno
    // tells it apart.
    return (m_code & 0xff) == SQLITE_FULL || m_systemError == ENOSPC || m_systemError == EDQUOT;
}

SqlDatabase::SqlDatabase(const std::filesystem::path& file, EAccess access)
    : m_database(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    int result = SQLITE_OK;
    if (access == EAccess::Immutable) {
        // Immutable makes SQLite skip locking and change detection, so nothing may write to the
        // file while it is open this way.
        const std::string uri = "file:" + PercentEncodedPath(file) + "?immutable=1";
        result = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else if (access == EAccess::ReadOnly) {
        result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    } else {
        std::error_code ignored; // Opening the file reports it.
        std::filesystem::create_directories(file.parent_path(), ignored);
        result = sqlite3_open(file.c_str(), &database);
    }
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it is closed when Check throws and can still supply the message.
    m_database.reset(database);
    if (database)
        sqlite3_extended_result_codes(database, 1);
    Check(result);
    sqlite3_busy_timeout(database, BusyTimeoutMs);
    if (access != EAccess::Write)
        return;
    // Writes happen on the main thread; with a write-ahead log they do not wait for the disk.
    Execute("PRAGMA journal_mode = WAL");
    // In this mode commits are not synced one by one: a power cut may lose the latest ones but
    // does not corrupt the database.
    Execute("PRAGMA synchronous = NORMAL");
}

int SqlDatabase::Execute(const char* sql, const SqlRow& parameters)
{
    // The difference is 0 for a statement that changes no rows, where sqlite3_changes would still
    // give the count of an earlier one. It includes rows changed by triggers.
    const int changesBefore = sqlite3_total_changes(m_database.get());
    Query(sql, parameters);
    return sqlite3_total_changes(m_database.get()) - changesBefore;
}

std::vector<SqlRow> SqlDatabase::Query(const char* sql, const SqlRow& parameters)
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is compiled and run; whatever follows it is ignored.
    Check(sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    // SQLite would silently take an unbound parameter as NULL.
    if (sqlite3_bind_parameter_count(statement) != std::ssize(parameters))
        throw SqlError(std::string("Wrong number of parameters for: ") + sql);
    // Parameters count from 1 in SQLite, so parameters[0] is bound at index 1.
    for (int i = 0; i < std::ssize(parameters); ++i)
        Check(std::visit(Binder{statement, i + 1}, parameters[i]));

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(ReadColumn(statement, column));
    }
    Check(result);
    return rows;
}

std::optional<SqlRow> SqlDatabase::QueryFirst(const char* sql, const SqlRow& parameters)
{
    // The query runs to its end and all its rows are read, so a LIMIT 1 in the SQL saves work on
    // large results.
    std::vector<SqlRow> rows = Query(sql, parameters);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

void SqlDatabase::Transaction(const std::function<void()>& work)
{
    // Savepoints nest, unlike BEGIN, so work may call Transaction again. The name then means the
    // innermost one, and only the outermost release commits.
    Execute("SAVEPOINT work");
    try {
        work();
        Execute("RELEASE work");
    } catch (...) {
        // Some failures have rolled back already, so this one's own result is of no interest.
        sqlite3_exec(m_database.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqlDatabase::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    // Without a connection, as when SQLite had no memory for one, only the general text for the
    // code is left.
    std::string message = m_database ? sqlite3_errmsg(m_database.get()) : sqlite3_errstr(result);
    const int systemError = m_database ? sqlite3_system_errno(m_database.get()) : 0;
    if (systemError != 0)
        message += fmt::format(" ({})", std::strerror(systemError));
    throw SqlError(message, result, systemError);
}

} // namespace Skarn
