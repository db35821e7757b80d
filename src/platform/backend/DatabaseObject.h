#pragma once

#include "platform/codec/Json.h"

#include <memory>

namespace Skarn {

/// An object of the backend's player database, or a sub-object of one: typed values under text keys, in memory.
///
/// It is a small handle that is passed by value. Copies and sub-objects share the data and keep it alive, so a record
/// bound to a sub-object writes into the object that is later saved. `Clone` makes an independent object.
/// A typed read throws `CodecError` when the value does not convert, or is missing and has no default.
class DatabaseObject {
public:
    DatabaseObject();
    /// Throws `CodecError` unless `values` is an object or null.
    explicit DatabaseObject(Json values, std::string table = {}, std::string key = {});

    /// Where the top object is stored.
    const std::string& Table() const;
    const std::string& Key() const;

    const Json& Values() const;
    DatabaseObject Clone() const;
    bool IsEmpty() const { return Values().empty(); }
    bool Contains(std::string_view key) const { return GetValue(key) != nullptr; }

    /// Null for a missing or null value. The pointer lasts until the next write.
    const Json* GetValue(std::string_view key) const;
    /// As `GetValue`; throws when the value is no array.
    const Json* GetArray(std::string_view key) const;

    template <typename T>
    T Get(std::string_view key) const
    {
        return JsonAs<T>(Require(key));
    }

    template <typename T>
    T Get(std::string_view key, T defaultValue) const
    {
        const Json* value = GetValue(key);
        return value ? JsonAs<T>(*value) : std::move(defaultValue);
    }

    std::string GetString(std::string_view key, std::string defaultValue = {}) const
    {
        return Get(key, std::move(defaultValue));
    }

    /// None for a missing value; throws when the value is no object.
    std::optional<DatabaseObject> GetObject(std::string_view key) const;
    DatabaseObject GetOrCreateObject(std::string_view key);
    /// The entries that are sub-objects, in order.
    std::vector<std::pair<std::string, DatabaseObject>> Objects() const;

    void Set(std::string_view key, Json value);

private:
    struct Root;

    const Json& Require(std::string_view key) const;
    DatabaseObject Child(std::string_view key) const;

    std::shared_ptr<Root> m_root;
    // A path, because a write to any parent may move the sub-object in memory.
    std::vector<std::string> m_path;
};

} // namespace Skarn
