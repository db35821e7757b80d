/*
 * Parses a table file once and hands out rows that are views into the parsed JSON. Open makes the
 * top row, and Child and Rows go down from it; each row shares ownership of the whole document, so
 * it stays usable after its parent row is gone. Failures end in Fail, which puts the row's place
 * in front of the reason.
 */
#include "data/tables/TableRow.h"

#include "core/helpers/StringHelpers.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

namespace Skarn {

TableRow::TableRow(std::shared_ptr<const Json> json, std::string place)
    : m_json(std::move(json))
    , m_place(std::move(place))
{
    if (!m_json->is_object())
        throw TableError(m_place + ": is not an object");
}

TableRow TableRow::Open(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw TableError(file.string() + ": cannot be opened");

    std::string error;
    std::optional<Json> json = TryParseJson(std::string(std::istreambuf_iterator<char>(stream), {}), &error);
    if (!json)
        throw TableError(file.string() + ": " + error);
    return {std::make_shared<const Json>(std::move(*json)), file.string()};
}

std::string TableRow::Text(std::string_view key) const
{
    std::string text = Get<std::string>(key);
    if (!StringHelpers::IsValid(text))
        Fail(key, "is blank");
    return text;
}

QColor TableRow::Color(std::string_view key) const
{
    const QColor color(QString::fromStdString(Text(key)));
    if (!color.isValid())
        Fail(key, "is not a colour");
    return color;
}

TableRow TableRow::Child(std::string_view key) const
{
    // The pointer aims at the member but shares the ownership of m_json, so nothing is copied and
    // the document lives on.
    return {{m_json, &Member(key)}, fmt::format("{}, {}", m_place, key)};
}

std::vector<TableRow> TableRow::Rows(std::string_view key) const
{
    const Json& list = Member(key);
    if (!list.is_array())
        Fail(key, "is not a list");

    std::vector<TableRow> rows;
    std::set<std::string> ids;
    for (const Json& element : list) {
        // Numbers start at 1: the first element of "items" in a.json is called "a.json, items row
        // 1".
        TableRow row({m_json, &element}, fmt::format("{}, {} row {}", m_place, key, rows.size() + 1));
        if (row.Has("id")) {
            const std::string id = row.Text("id");
            // Added before the duplicate check, so that its error names the id as well as the row
            // number.
            row.m_place += " (" + id + ")";
            if (!ids.insert(id).second)
                row.Fail("id", "is used by an earlier row");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void TableRow::Fail(std::string_view key, const std::string& reason) const
{
    throw TableError(fmt::format("{}: \"{}\" {}", m_place, key, reason));
}

const Json& TableRow::Member(std::string_view key) const
{
    const Json* member = FindMember(*m_json, key);
    if (!member)
        Fail(key, "is missing");
    return *member;
}

} // namespace Skarn
