#pragma once

#include "vision/tracking/ImageFeatures.h"

#include <optional>

namespace Skarn {

/// Finds the most similar of many descriptors by looking only at those that share a run of bits with the query.
class DescriptorIndex {
public:
    struct Neighbour {
        int index;
        int distance;
    };

    explicit DescriptorIndex(std::vector<Descriptor> descriptors = {});

    std::optional<Neighbour> Nearest(const Descriptor& query, int maxDistance) const;

private:
    /// The descriptors in the order of one run of their bits; `starts` has the first place of each value.
    struct Table {
        std::vector<int> starts;
        std::vector<int> members;
    };

    unsigned Key(const Descriptor& descriptor, std::size_t table) const;

    std::vector<Descriptor> m_descriptors;
    unsigned m_keyBits;
    std::vector<Table> m_tables;
};

} // namespace Skarn
