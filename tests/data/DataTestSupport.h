/*
 * Gives the data tests an in-memory cache that converts each entry to BSON on writing and back on
 * reading, and a short way to turn JSON text into a DatabaseObject.
 */
#pragma once

#include "data/ICacheProvider.h"
#include "platform/backend/DatabaseObject.h"

#include <map>

namespace Skarn {

/// A cache that keeps its entries as BSON, like the real one.
class MemoryCache final : public ICacheProvider {
public:
    void SetCacheJson(const std::string& key, const Json& value) override { m_entries[key] = WriteBson(value); }

    std::optional<Json> GetCacheJson(const std::string& key) override
    {
        return m_entries.contains(key) ? std::make_optional(ParseBson(m_entries.at(key))) : std::nullopt;
    }

protected:
    // Once the entry is erased, the next read of this key returns nullopt.
    void DropDamaged(const std::string& key, const std::string&) override { m_entries.erase(key); }

private:
    std::map<std::string, Bytes> m_entries;
};

inline DatabaseObject Dbo(std::string_view json)
{
    return DatabaseObject(ParseJson(json));
}

} // namespace Skarn
