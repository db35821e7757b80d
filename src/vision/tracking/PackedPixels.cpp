/*
 * Packs an 8-bit grey picture into bytes and restores it exactly. The constructor folds the
 * differences between pixels and hands them in groups of sixteen to Write, which puts one width
 * byte before the packed bits; Unpacked goes the same way back through Read and Unfolded. The
 * bytes hold no size or end mark, so both directions must agree on scan order, run length and the
 * value a row starts from.
 */
#include "vision/tracking/PackedPixels.h"

#include <array>
#include <bit>

namespace Skarn {
namespace {

constexpr std::size_t Run = 16;

/// Small differences of either sign become small numbers: 0, -1, 1, -2... as 0, 1, 2, 3...
std::uint8_t Folded(std::uint8_t difference)
{
    const auto signedDifference = static_cast<std::int8_t>(difference);
    // For a difference of 255, which is -1, the shift gives 510 and the sign gives all ones; the
    // low byte of their XOR is 1.
    return static_cast<std::uint8_t>((difference << 1) ^ (signedDifference >> 7));
}

std::uint8_t Unfolded(std::uint8_t folded)
{
    return static_cast<std::uint8_t>((folded >> 1) ^ -(folded & 1));
}

void Write(const std::array<std::uint8_t, Run>& folded, std::vector<std::uint8_t>& bytes)
{
    std::uint8_t all = 0;
    for (const std::uint8_t value : folded)
        all |= value;
    // The OR has the same highest bit as the largest value. A run of zeros gives 0 and takes only
    // its width byte.
    const auto bitsEach = static_cast<unsigned>(std::bit_width(all));
    bytes.push_back(static_cast<std::uint8_t>(bitsEach));
    // Sixteen values of `bitsEach` bits fill exactly 2 * `bitsEach` bytes.
    std::uint64_t bits = 0;
    unsigned held = 0;
    for (const std::uint8_t value : folded) {
        bits |= std::uint64_t{value} << held;
        for (held += bitsEach; held >= 8; held -= 8, bits >>= 8)
            bytes.push_back(static_cast<std::uint8_t>(bits));
    }
}

const std::uint8_t* Read(const std::uint8_t* bytes, std::array<std::uint8_t, Run>& folded)
{
    const unsigned bitsEach = *bytes++;
    const std::uint64_t mask = (std::uint64_t{1} << bitsEach) - 1;
    std::uint64_t bits = 0;
    unsigned held = 0;
    for (std::uint8_t& value : folded) {
        for (; held < bitsEach; held += 8)
            bits |= std::uint64_t{*bytes++} << held;
        value = static_cast<std::uint8_t>(bits & mask);
        bits >>= bitsEach;
        held -= bitsEach;
    }
    return bytes;
}

} // namespace

PackedPixels::PackedPixels(const cv::Mat& grey)
    : m_size(grey.size())
{
    CV_Assert(grey.type() == CV_8U);
    m_bytes.reserve(grey.total() / 2 + grey.total() / Run + 1);
    std::array<std::uint8_t, Run> folded{};
    std::size_t filled = 0;
    for (int y = 0; y < grey.rows; ++y) {
        const std::uint8_t* row = grey.ptr<std::uint8_t>(y);
        // A row starts from the pixel above, its nearest neighbour.
        std::uint8_t before = y > 0 ? *grey.ptr<std::uint8_t>(y - 1) : 0;
        for (int x = 0; x < grey.cols; ++x) {
            folded[filled] = Folded(static_cast<std::uint8_t>(row[x] - before));
            before = row[x];
            if (++filled == Run) {
                Write(folded, m_bytes);
                filled = 0;
            }
        }
    }
    if (filled > 0) {
        // Values left from the run before could widen this one. Unpacked never turns the padding
        // into pixels.
        std::fill(folded.begin() + static_cast<std::ptrdiff_t>(filled), folded.end(), 0);
        Write(folded, m_bytes);
    }
    m_bytes.shrink_to_fit();
}

cv::Mat PackedPixels::Unpacked() const
{
    cv::Mat grey(m_size, CV_8U);
    const std::uint8_t* bytes = m_bytes.data();
    std::array<std::uint8_t, Run> folded{};
    // Starts as if a run were used up, so that the first pixel loads one; runs continue across row
    // ends.
    std::size_t used = Run;
    for (int y = 0; y < grey.rows; ++y) {
        std::uint8_t* row = grey.ptr<std::uint8_t>(y);
        std::uint8_t before = y > 0 ? *grey.ptr<std::uint8_t>(y - 1) : 0;
        for (int x = 0; x < grey.cols; ++x) {
            if (used == Run) {
                bytes = Read(bytes, folded);
                used = 0;
            }
            // The sum wraps as the difference did: 250 followed by 4 is stored as 10, and 260
            // becomes 4 again.
            before = static_cast<std::uint8_t>(before + Unfolded(folded[used++]));
            row[x] = before;
        }
    }
    return grey;
}

} // namespace Skarn
