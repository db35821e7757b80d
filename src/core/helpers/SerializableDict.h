/*
 * Wraps a `std::map` and turns it into two parallel arrays and back, pairing them by index.
 * `MapJson` serves both directions: it copies the map into a temporary `Stored`, hands both arrays
 * to the mapper, and rebuilds the map from them only when reading.
 */
#pragma once

#include "core/helpers/JsonMapper.h"

#include <algorithm>
#include <map>

namespace Skarn {

/// A sorted map that a settings file stores as the parallel arrays "keys" and "values".
template <typename TKey, typename TValue>
class SerializableDict {
public:
    bool ContainsKey(const TKey& key) const { return m_dict.contains(key); }
    std::size_t Count() const { return m_dict.size(); }
    auto begin() const { return m_dict.begin(); }
    auto end() const { return m_dict.end(); }

    // The pointer leads into the map itself: it sees later `Set` calls on the key and is valid
    // until that entry is removed or the map is cleared.
    const TValue* TryGetValue(const TKey& key) const
    {
        const auto entry = m_dict.find(key);
        return entry != m_dict.end() ? &entry->second : nullptr;
    }

    /// Throws `std::out_of_range` for a missing key.
    const TValue& operator[](const TKey& key) const { return m_dict.at(key); }
    void Set(const TKey& key, TValue value) { m_dict.insert_or_assign(key, std::move(value)); }
    void Remove(const TKey& key) { m_dict.erase(key); }
    void Clear() { m_dict.clear(); }

    // Unlike `Set`, refuses a key that is already present and leaves its value as it was.
    void Add(const TKey& key, TValue value)
    {
        if (!m_dict.emplace(key, std::move(value)).second)
            throw std::invalid_argument("The key has already been added");
    }

    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        for (const auto& entry : m_dict)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        for (const auto& entry : m_dict)
            values.push_back(entry.second);
        return values;
    }

    void MapJson(JsonMapper& json)
    {
        // Filled when reading too, so an array that the mapper leaves untouched keeps its present
        // entries.
        Stored stored = BeforeStore();
        json("keys", stored.Keys);
        json("values", stored.Values);
        if (json.IsReading())
            AfterLoad(stored);
    }

private:
    struct Stored {
        std::vector<TKey> Keys;
        std::vector<TValue> Values;
    };

    Stored BeforeStore() const { return {Keys(), Values()}; }

    void AfterLoad(const Stored& stored)
    {
        m_dict.clear();
        // Stops at the end of the shorter array: three keys with two values give two entries. For
        // a repeated key the last value wins.
        for (std::size_t i = 0; i < std::min(stored.Keys.size(), stored.Values.size()); ++i)
            Set(stored.Keys[i], stored.Values[i]);
    }

    std::map<TKey, TValue> m_dict;
};

} // namespace Skarn
