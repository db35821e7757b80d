#pragma once

#include "core/helpers/JsonMapper.h"

namespace Skarn {

/// A persistent store of records by key.
class ICacheProvider {
public:
    virtual ~ICacheProvider() = default;

    /// `value` is a JSON object.
    virtual void SetCacheJson(const std::string& key, const Json& value) = 0;
    virtual std::optional<Json> GetCacheJson(const std::string& key) = 0;

    /// Stores a record or a map.
    template <typename T>
    void SetCache(const std::string& key, const T& value)
    {
        SetCacheJson(key, ToJson(value));
    }

    /// An entry that does not read as a T is damaged, whatever its syntax: it is dropped, and the default stands in.
    template <typename T>
    T GetCache(const std::string& key, T defaultObject = {})
    {
        std::optional<T> value;
        try {
            if (const std::optional<Json> stored = GetCacheJson(key))
                value = FromJson<T>(*stored);
        } catch (const CodecError& failure) {
            DropDamaged(key, failure.what());
        }
        return value ? std::move(*value) : std::move(defaultObject);
    }

protected:
    /// Forgets an entry that does not read as its record, so that it can be had anew.
    virtual void DropDamaged(const std::string& key, const std::string& error) = 0;
};

} // namespace Skarn
