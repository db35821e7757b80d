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

    /// Throws `CodecError` when the entry is not a T.
    template <typename T>
    T GetCache(const std::string& key, T defaultObject = {})
    {
        const std::optional<Json> stored = GetCacheJson(key);
        return stored ? FromJson<T>(*stored) : std::move(defaultObject);
    }
};

} // namespace Skarn
