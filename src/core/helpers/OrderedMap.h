/*
 * Stores key-value pairs in a vector, so iteration follows insertion and every lookup is a linear
 * scan from the front. `contains`, `at` and `operator[]` rest on `find`, which gives `end()` for a
 * missing key. Adding or erasing entries can invalidate iterators and references that callers
 * still hold.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Skarn {

/// A small map that keeps its entries in the order they were added, for payloads whose order shows or counts.
template <typename Key, typename Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
        : m_entries(entries)
    {
    }

    // Order counts: {a:1, b:2} differs from {b:2, a:1}.
    bool operator==(const OrderedMap&) const = default;

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(m_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(m_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    void erase(const Key& key)
    {
        // Looks at every entry, because the initializer list may have brought the same key in
        // twice.
        std::erase_if(m_entries, [&](const value_type& entry) { return entry.first == key; });
    }

    const Value& at(const Key& key) const
    {
        if (!contains(key))
            throw std::out_of_range("No such key");
        return find(key)->second;
    }

    // Appends a missing key with a default value, so even reading through this can grow the map.
    Value& operator[](const Key& key)
    {
        const auto entry = find(key);
        return entry != end() ? entry->second : m_entries.emplace_back(key, Value()).second;
    }

private:
    std::vector<value_type> m_entries;
};

} // namespace Skarn
