/*
 * Gives access to a tree of JSON values through handles made of a shared root and a path of keys.
 * Reads and writes walk the path from the root anew, so a handle stays usable when the tree
 * changes around it. Reading along a missing path finds an empty object, while Set creates the
 * missing steps.
 */
#include "platform/backend/DatabaseObject.h"

namespace Skarn {

struct DatabaseObject::Root {
    Json Values;
    std::string Table;
    std::string Key;
};

DatabaseObject::DatabaseObject()
    : DatabaseObject(Json::object())
{
}

DatabaseObject::DatabaseObject(Json values, std::string table, std::string key)
    : m_root(std::make_shared<Root>())
{
    if (!values.is_object() && !values.is_null())
        throw CodecError(std::string("Expected a database object, found ") + values.type_name());
    // Null counts as an object without values, and the handle still carries its table and key.
    m_root->Values = values.is_null() ? Json::object() : std::move(values);
    m_root->Table = std::move(table);
    m_root->Key = std::move(key);
}

const std::string& DatabaseObject::Table() const
{
    return m_root->Table;
}

const std::string& DatabaseObject::Key() const
{
    return m_root->Key;
}

const Json& DatabaseObject::Values() const
{
    static const Json empty = Json::object();
    const Json* node = &m_root->Values;
    for (const std::string& step : m_path) {
        node = FindMember(*node, step);
        // A parent may have been replaced since this handle was made. The empty object is static,
        // so the returned reference stays valid after the call.
        if (!node || !node->is_object())
            return empty;
    }
    return *node;
}

DatabaseObject DatabaseObject::Clone() const
{
    // The sub-object behind this handle becomes the top of the clone, which starts with an empty
    // path but keeps the table and key of the old top.
    return DatabaseObject(Values(), Table(), Key());
}

const Json* DatabaseObject::GetValue(std::string_view key) const
{
    const Json* value = FindMember(Values(), key);
    return value && !value->is_null() ? value : nullptr;
}

const Json* DatabaseObject::GetArray(std::string_view key) const
{
    const Json* value = GetValue(key);
    if (value && !value->is_array())
        throw CodecError("'" + std::string(key) + "' is not an array");
    return value;
}

std::optional<DatabaseObject> DatabaseObject::GetObject(std::string_view key) const
{
    const Json* value = GetValue(key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        throw CodecError("'" + std::string(key) + "' is not an object");
    return Child(key);
}

DatabaseObject DatabaseObject::GetOrCreateObject(std::string_view key)
{
    // GetObject throws for a value of another kind, so only a missing or null entry is replaced.
    if (!GetObject(key))
        Set(key, Json::object());
    return Child(key);
}

std::vector<std::pair<std::string, DatabaseObject>> DatabaseObject::Objects() const
{
    std::vector<std::pair<std::string, DatabaseObject>> objects;
    for (const auto& [key, value] : Values().items()) {
        if (value.is_object())
            objects.emplace_back(key, Child(key));
    }
    return objects;
}

void DatabaseObject::Set(std::string_view key, Json value)
{
    Json* node = &m_root->Values;
    for (const std::string& step : m_path) {
        // operator[] adds a missing key as null, which then becomes an object. With the path a, b
        // on an empty root, setting c to 1 gives {"a":{"b":{"c":1}}}. A number or an array found
        // on the path is replaced.
        node = &(*node)[step];
        if (!node->is_object())
            *node = Json::object();
    }
    (*node)[std::string(key)] = std::move(value);
}

const Json& DatabaseObject::Require(std::string_view key) const
{
    const Json* value = GetValue(key);
    if (!value)
        throw CodecError("'" + std::string(key) + "' is missing");
    return *value;
}

DatabaseObject DatabaseObject::Child(std::string_view key) const
{
    DatabaseObject child = *this;
    child.m_path.emplace_back(key);
    return child;
}

} // namespace Skarn
