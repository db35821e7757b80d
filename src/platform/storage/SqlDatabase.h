#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Skarn {

using SqlBlob = std::vector<std::uint8_t>;
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string, SqlBlob>;
using SqlRow = std::vector<SqlValue>;

/// A failure of the database, with its own message.
class SqlError : public std::runtime_error {
public:
    /// `code` is SQLite's result code, or 0 for a failure that the caller found in what it read; `systemError` the
    /// errno of the system call that failed, if one did.
    explicit SqlError(const std::string& message, int code = 0, int systemError = 0)
        : std::runtime_error(message)
        , m_code(code)
        , m_systemError(systemError)
    {
    }

    /// Whether the disk refused a write or a read, as opposed to a file whose content is damaged.
    bool IsOfStorage() const;
    /// Whether the disk or the quota is full, as SQLite says or as the system told it.
    bool IsFull() const;

private:
    int m_code;
    int m_systemError;
};

/// An embedded SQL database. Values reach a statement only as parameters bound to its "?" marks. Every failure
/// throws SqlError.
class SqlDatabase {
public:
    /// ReadOnly reads the file and its journal without changing them; Immutable reads the file alone, as it is, and
    /// needs no lock or shared memory beside it, which a folder that takes no writes could not hold.
    enum class EAccess { Write, ReadOnly, Immutable };

    /// Opens the file, creating it and its folders when missing; ":memory:" gives a database that is not kept.
    explicit SqlDatabase(const std::filesystem::path& file, EAccess access = EAccess::Write);

    /// Runs one statement and returns the number of rows that it changed.
    int Execute(const char* sql, const SqlRow& parameters = {});
    std::vector<SqlRow> Query(const char* sql, const SqlRow& parameters = {});
    std::optional<SqlRow> QueryFirst(const char* sql, const SqlRow& parameters = {});

    /// Keeps all the changes of `work` or, when it throws, none of them.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

} // namespace Skarn
