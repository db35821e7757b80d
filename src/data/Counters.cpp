/*
 * Keeps named counters, each with a resettable value and a running total. Operations that change a
 * counter go through GetItem, which makes a missing one, while the queries leave the map alone.
 * Change events come from increments and decrements only.
 */
#include "data/Counters.h"

#include "core/helpers/Format.h"
#include "core/helpers/MathHelpers.h"
#include "core/helpers/StringHelpers.h"

namespace Skarn {

void Counters::CounterItem::Set(int value)
{
    // The detour through double lets the smallest int be negated without integer overflow; -5
    // simply becomes 5.
    m_value = MathHelpers::RoundToInt(std::abs(static_cast<double>(value)));
    m_total = m_value;
}

int Counters::CounterItem::Signed(unsigned step)
{
    // Steps above 2147483647 are refused, which also makes the negation in Decrement safe from
    // overflow.
    if (!std::in_range<int>(step))
        throw std::overflow_error("The step is too large");
    return static_cast<int>(step);
}

void Counters::CounterItem::Change(int step)
{
    const int before = m_value;
    m_value = MathHelpers::SaturatingAdd(m_value, step);
    // A decrement lowers the total too; only Reset spares it. From 3/3, Reset gives 0/3 and an
    // increment by 2 gives 2/5, raising (0, 2).
    m_total = MathHelpers::SaturatingAdd(m_total, step);
    // No event for a step of 0, or when the value already sits at the limit.
    if (m_value != before)
        onChange.Raise(before, m_value);
}

Counters::CounterItem& Counters::GetItem(const std::string& name)
{
    // The lookup inserts an empty pointer for a new name, filled just below.
    std::unique_ptr<CounterItem>& item = m_counters[name];
    if (!item)
        item = std::make_unique<CounterItem>();
    return *item;
}

Counters& Counters::Set(const std::string& name, int value)
{
    GetItem(name).Set(value);
    return *this;
}

Counters& Counters::Increment(const std::string& name, unsigned step)
{
    GetItem(name).Increment(step);
    // Reached only if the step was accepted; Set and Decrement leave it unchanged.
    LastCounted = name;
    return *this;
}

Counters& Counters::Decrement(const std::string& name, unsigned step)
{
    GetItem(name).Decrement(step);
    return *this;
}

Subscription Counters::RegisterOnChangeCallback(const std::string& name, std::function<void(int, int)> callback)
{
    return GetItem(name).onChange.Subscribe(std::move(callback));
}

Counters& Counters::RemoveCounter(const std::string& name)
{
    // Destroys the item, so references obtained from GetItem become invalid.
    m_counters.erase(name);
    return *this;
}

Counters& Counters::Clear()
{
    m_counters.clear();
    return *this;
}

Counters& Counters::Reset(const std::optional<std::set<std::string>>& filter)
{
    for (const auto& [name, item] : m_counters) {
        // Names in the filter that have no counter are ignored, not created.
        if (!filter || filter->contains(name))
            item->Reset();
    }
    return *this;
}

bool Counters::IsCounted(const std::string& counterId) const
{
    // Checking first keeps the query from throwing in at() for an unknown name.
    return m_counters.contains(counterId) && m_counters.at(counterId)->Value() > 0;
}

bool Counters::HasCounters() const
{
    return std::ranges::any_of(m_counters, [](const auto& counter) { return counter.second->Value() > 0; });
}

OrderedMap<std::string, int> Counters::GetCounters() const
{
    OrderedMap<std::string, int> values;
    for (const auto& [name, item] : m_counters)
        values[name] = item->Value();
    return values;
}

std::string Counters::ToString() const
{
    std::vector<std::string> lines;
    for (const auto& [name, value] : GetCounters())
        lines.push_back(Format("{0}: {1}", name, value));
    return StringHelpers::Join(lines, "\n");
}

} // namespace Skarn
