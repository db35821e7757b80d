/*
 * Holds choices with their weights and running totals. Add only appends, so Recalculate has to
 * follow the last Add before the totals are used.
 */
#pragma once

#include "core/helpers/StringHelpers.h"

#include <algorithm>

namespace Skarn {

/// One weighted choice.
struct ProbabilityInfo {
    std::string Id;
    float Chance = 0;
    /// This chance and all smaller ones of its list.
    float CumulativeChance = 0;

    ProbabilityInfo(std::string id, float chance)
        : Id(std::move(id))
        , Chance(chance)
        , CumulativeChance(chance)
    {
    }

    bool IsValid() const { return StringHelpers::IsValid(Id) && CumulativeChance >= 0; }

    // A total that is not above the item's own chance is ignored, and the item keeps the one it
    // had.
    void SetCumulativeChance(float chance)
    {
        if (chance > Chance)
            CumulativeChance = chance;
    }
};

/// Weighted choices, which `Recalculate` sorts by chance and sums up.
template <std::derived_from<ProbabilityInfo> T>
class ProbabilityList {
public:
    const std::vector<T>& Items() const { return m_items; }
    void Add(T item) { m_items.push_back(std::move(item)); }
    bool Contains(const T& item) const { return Find(item.Id) != nullptr; }

    const T* Find(std::string_view id) const
    {
        const auto found = std::ranges::find(m_items, id, &T::Id);
        return found != m_items.end() ? &*found : nullptr;
    }

    // Chances 0.5, 0.2 and 0.3 end up as 0.2, 0.3 and 0.5 with totals 0.2, 0.5 and 1.0. The first
    // item is skipped because its total is its own chance, set by the constructor.
    void Recalculate()
    {
        std::ranges::stable_sort(m_items, {}, &T::Chance);
        for (std::size_t i = 1; i < m_items.size(); ++i)
            m_items[i].SetCumulativeChance(m_items[i].Chance + m_items[i - 1].CumulativeChance);
    }

private:
    std::vector<T> m_items;
};

} // namespace Skarn
