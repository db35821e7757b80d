#pragma once

#include "core/helpers/OrderedMap.h"
#include "engine/Event.h"

#include <optional>
#include <set>
#include <string>

namespace Skarn {

/// Named counters, each made on first use. The changing operations can be chained.
class Counters {
public:
    /// A value that can be reset, and a total that is kept.
    class CounterItem {
    public:
        int Value() const { return m_value; }
        int Total() const { return m_total; }

        /// Value and total become the absolute value, without a change event.
        void Set(int value);
        /// Both throw `std::overflow_error` for a step beyond the signed range.
        void Increment(unsigned step) { Change(Signed(step)); }
        void Decrement(unsigned step) { Change(-Signed(step)); }
        void Reset() { m_value = 0; }

        /// The old and the new value.
        Event<int, int> onChange;

    private:
        static int Signed(unsigned step);
        void Change(int step);

        int m_value = 0;
        int m_total = 0;
    };

    /// The name last incremented.
    std::string LastCounted;

    CounterItem& GetItem(const std::string& name);
    Counters& Set(const std::string& name, int value);
    Counters& Increment(const std::string& name, unsigned step = 1);
    Counters& Decrement(const std::string& name, unsigned step = 1);
    /// The callback ends with the subscription, or with its counter.
    Subscription RegisterOnChangeCallback(const std::string& name, std::function<void(int, int)> callback);
    Counters& RemoveCounter(const std::string& name);
    Counters& Clear();
    /// Zeroes the values of the named counters, or of all.
    Counters& Reset(const std::optional<std::set<std::string>>& filter = std::nullopt);

    bool IsCounted(const std::string& counterId) const;
    bool HasCounters() const;
    OrderedMap<std::string, int> GetCounters() const;
    std::string ToString() const;

private:
    OrderedMap<std::string, std::unique_ptr<CounterItem>> m_counters;
};

} // namespace Skarn
