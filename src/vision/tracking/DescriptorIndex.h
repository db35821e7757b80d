#pragma once

#include "vision/tracking/ImageFeatures.h"

#include <optional>
#include <span>

namespace Skarn {

/// Finds the feature whose descriptor is most similar, of many, by looking only at those that share a run of bits
/// with the query. It reads the descriptors where the features lie, so they must outlive it and stay in place.
class DescriptorIndex {
public:
    struct Neighbour {
        int index;
        int distance;
    };

    /// Beyond the first `MostFeatures`, features are never found.
    static constexpr std::size_t MostFeatures = 1 << 24;

    explicit DescriptorIndex(std::span<const Feature> features = {});

    std::optional<Neighbour> Nearest(const Descriptor& query, int maxDistance) const;

private:
    /// The features in the order of one run of their descriptors' bits; `starts` has the first place of each value.
    /// A deck has some hundred thousand features and a table for each run, so each member takes three bytes.
    struct Table {
        std::vector<int> starts;
        std::vector<std::uint8_t> members;

        int Member(int place) const;
        void SetMember(int place, int index);
    };

    unsigned Key(const Descriptor& descriptor, std::size_t table) const;

    std::span<const Feature> m_features;
    unsigned m_keyBits;
    std::vector<Table> m_tables;
};

} // namespace Skarn
