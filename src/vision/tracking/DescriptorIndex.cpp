/*
 * Answers nearest-descriptor queries by hashing: the 256 bits of a descriptor are cut into
 * separate runs, with a table for each run that sorts feature indices by that run's value. The
 * constructor fills the tables by counting sort, and a query then scans its own bucket in each
 * table, comparing whole descriptors. A feature close to the query is missed when it shares no run
 * with it, or only runs whose buckets are too full.
 */
#include "vision/tracking/DescriptorIndex.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace Skarn {
namespace {

constexpr unsigned WordBits = 64;
constexpr unsigned DescriptorBits = 8 * sizeof(Descriptor);
/// A bucket fuller than this holds a pattern too common to tell anything.
constexpr int LongestBucket = 64;
constexpr std::size_t MemberBytes = 3;
static_assert(DescriptorIndex::MostFeatures == std::size_t{1} << (8 * MemberBytes));

/// About ten descriptors to a bucket.
unsigned KeyBitsFor(std::size_t count)
{
    // For 100000 features the bit width is 17, so keys take 13 bits: 8192 buckets of about 12
    // features, in 19 tables that leave 9 bits unindexed.
    return static_cast<unsigned>(std::clamp(static_cast<int>(std::bit_width(count)) - 4, 8, 16));
}

int Distance(const Descriptor& first, const Descriptor& second)
{
    int distance = 0;
    for (std::size_t word = 0; word < first.size(); ++word)
        distance += std::popcount(first[word] ^ second[word]);
    return distance;
}

} // namespace

DescriptorIndex::DescriptorIndex(std::span<const Feature> features)
    : m_features(features.first(std::min(features.size(), MostFeatures)))
    , m_keyBits(KeyBitsFor(m_features.size()))
    , m_tables(DescriptorBits / m_keyBits)
{
    for (std::size_t number = 0; number < m_tables.size(); ++number) {
        Table& table = m_tables[number];
        table.starts.assign((1u << m_keyBits) + 1, 0);
        for (const Feature& feature : m_features)
            ++table.starts[Key(feature.descriptor, number)];
        // Each entry now holds the end of its bucket. Filling steps it back once per member, so it
        // finishes at the bucket's start, while the extra last entry keeps the total and closes
        // the last bucket.
        std::partial_sum(table.starts.begin(), table.starts.end(), table.starts.begin());
        table.members.resize(MemberBytes * m_features.size());
        for (int index = 0; index < std::ssize(m_features); ++index)
            table.SetMember(--table.starts[Key(m_features[index].descriptor, number)], index);
    }
}

std::optional<DescriptorIndex::Neighbour> DescriptorIndex::Nearest(const Descriptor& query, int maxDistance) const
{
    // One beyond the limit, so that the strict comparison below still accepts a distance of
    // exactly maxDistance.
    Neighbour best{-1, maxDistance + 1};
    for (std::size_t number = 0; number < m_tables.size(); ++number) {
        const Table& table = m_tables[number];
        const unsigned key = Key(query, number);
        if (table.starts[key + 1] - table.starts[key] > LongestBucket)
            continue;
        for (int place = table.starts[key]; place < table.starts[key + 1]; ++place) {
            const int index = table.Member(place);
            const int distance = Distance(query, m_features[index].descriptor);
            if (distance < best.distance)
                best = {index, distance};
        }
    }
    return best.index < 0 ? std::nullopt : std::optional(best);
}

int DescriptorIndex::Table::Member(int place) const
{
    const std::uint8_t* bytes = &members[MemberBytes * static_cast<std::size_t>(place)];
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16;
}

void DescriptorIndex::Table::SetMember(int place, int index)
{
    std::uint8_t* bytes = &members[MemberBytes * static_cast<std::size_t>(place)];
    for (std::size_t byte = 0; byte < MemberBytes; ++byte)
        bytes[byte] = static_cast<std::uint8_t>(index >> (8 * byte));
}

unsigned DescriptorIndex::Key(const Descriptor& descriptor, std::size_t table) const
{
    const std::size_t word = table * m_keyBits / WordBits;
    const std::size_t offset = table * m_keyBits % WordBits;
    std::uint64_t bits = descriptor[word] >> offset;
    // With 13-bit keys, table 4 starts at bit 52 and needs one bit from the next word. At offset 0
    // this is skipped, which avoids an undefined shift by 64.
    if (offset + m_keyBits > WordBits)
        bits |= descriptor[word + 1] << (WordBits - offset);
    return static_cast<unsigned>(bits) & ((1u << m_keyBits) - 1);
}

} // namespace Skarn
