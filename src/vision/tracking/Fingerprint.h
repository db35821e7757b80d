#pragma once

#include "vision/tracking/FramePyramid.h"

#include <cstdint>

namespace Skarn {

/// A picture squeezed into a square of blocks, each freed of its brightness and contrast. It tells apart pictures
/// that share most of their design, by the blocks in which they differ.
class Fingerprint {
public:
    static constexpr int BlocksAlongSide = 16;
    /// The correlation of each block, from -1 to 1.
    using Likeness = std::array<float, BlocksAlongSide * BlocksAlongSide>;

    static Fingerprint OfPicture(const cv::Mat& grey);
    static Fingerprint InFrame(const FramePyramid& frame, const Quad& corners);

    Likeness Compare(const Fingerprint& other) const;

    /// Whether the blocks that tell two pictures apart speak clearly for the first.
    static bool Beats(const Likeness& first, const Likeness& second);

private:
    static constexpr int BlockSide = 8;
    static constexpr int Side = BlocksAlongSide * BlockSide;
    using Block = std::array<std::int8_t, BlockSide * BlockSide>;

    Fingerprint(const cv::Mat& square, double noise);

    std::vector<Block> m_blocks;
};

} // namespace Skarn
