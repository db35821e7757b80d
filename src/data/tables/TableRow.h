#pragma once

#include "core/helpers/JsonMapper.h"

#include <QColor>

#include <filesystem>
#include <memory>

namespace Skarn {

/// A content table that cannot be used. The message names the file, the row and the reason.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One JSON object of a content table. It knows where it stands, so every failed read throws a telling `TableError`.
class TableRow {
public:
    /// The top object of a table file.
    static TableRow Open(const std::filesystem::path& file);

    bool Has(std::string_view key) const { return FindMember(*m_json, key) != nullptr; }
    bool HasObject(std::string_view key) const { return Has(key) && Member(key).is_object(); }

    /// A number, text, bool, enumeration member or a list of those.
    template <typename T>
    T Get(std::string_view key) const
    {
        try {
            return FromJson<T>(Member(key));
        } catch (const CodecError& error) {
            Fail(key, std::string("is unreadable: ") + error.what());
        }
    }

    template <typename T>
    T Get(std::string_view key, T fallback) const
    {
        return Has(key) ? Get<T>(key) : fallback;
    }

    template <typename T>
    T InRange(std::string_view key, T min, T max = std::numeric_limits<T>::max()) const
    {
        const T value = Get<T>(key);
        if (!(value >= min && value <= max))
            Fail(key, "is out of range");
        return value;
    }

    /// Reads `{"min": a, "max": b}`, or a lone number that is both bounds. Neither may be negative.
    template <typename T>
    std::pair<T, T> Bounds(std::string_view key) const
    {
        if (!HasObject(key))
            return {InRange<T>(key, 0), InRange<T>(key, 0)};
        const TableRow bounds = Child(key);
        const T min = bounds.InRange<T>("min", 0);
        return {min, bounds.InRange<T>("max", min)};
    }

    /// A text that is not blank.
    std::string Text(std::string_view key) const;
    QColor Color(std::string_view key) const;
    TableRow Child(std::string_view key) const;
    /// The objects of a list. Two of them with the same "id" are an error.
    std::vector<TableRow> Rows(std::string_view key) const;

    /// Turns each object of a list into a record.
    template <typename Read>
    auto ReadRows(std::string_view key, Read read) const
    {
        std::vector<std::invoke_result_t<Read, const TableRow&>> records;
        for (const TableRow& row : Rows(key))
            records.push_back(read(row));
        return records;
    }

    [[noreturn]] void Fail(std::string_view key, const std::string& reason) const;

private:
    TableRow(std::shared_ptr<const Json> json, std::string place);

    const Json& Member(std::string_view key) const;

    std::shared_ptr<const Json> m_json;
    std::string m_place;
};

} // namespace Skarn
