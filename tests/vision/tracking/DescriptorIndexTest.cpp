/*
 * Looks up slightly altered descriptors among 70,000 random ones, at positions around the limits
 * of one-byte and two-byte numbers.
 */
#include "vision/tracking/DescriptorIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace Skarn {
namespace {

TEST(DescriptorIndex, FindsEachOfMoreFeaturesThanTwoBytesCanNumber)
{
    // Kept in 16 bits, index 66,000 would come back as 464.
    constexpr int count = 70'000;
    std::mt19937_64 random(3);
    std::vector<Feature> features(count);
    // Without std::ref the generator would be copied, and every feature would get the same
    // descriptor.
    for (Feature& feature : features)
        std::ranges::generate(feature.descriptor, std::ref(random));
    const DescriptorIndex index(features);

    for (const int wanted : {0, 1, 255, 256, 65'535, 65'536, 65'537, 66'000, count - 1}) {
        Descriptor query = features[wanted].descriptor;
        query[1] ^= 0b1011; // A few bits off, as a camera's view of the same corner.
        const std::optional<DescriptorIndex::Neighbour> nearest = index.Nearest(query, 10);
        ASSERT_TRUE(nearest) << wanted;
        EXPECT_EQ(nearest->index, wanted);
        EXPECT_EQ(nearest->distance, 3);
    }
    EXPECT_FALSE(index.Nearest(Descriptor{}, 10));
}

} // namespace
} // namespace Skarn
