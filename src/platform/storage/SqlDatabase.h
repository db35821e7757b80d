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
    using std::runtime_error::runtime_error;
};

/// An embedded SQL database. Values reach a statement only as parameters bound to its "?" marks. Every failure
/// throws SqlError.
class SqlDatabase {
public:
    /// Opens the file, creating it and its folders when missing; ":memory:" gives a database that is not kept.
    explicit SqlDatabase(const std::filesystem::path& file);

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
