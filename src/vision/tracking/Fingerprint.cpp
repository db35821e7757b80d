/*
 * Reduces a picture, or the quadrilateral it fills in a frame, to 128 by 128 pixels in blocks of 8
 * by 8, and scales each block so that a plain dot product gives a correlation. Two candidates are
 * told apart by comparing a fingerprint with each and letting the blocks vote on the two results.
 */
#include "vision/tracking/Fingerprint.h"

#include "vision/GreyImage.h"

#include <numeric>

namespace Skarn {
namespace {

constexpr double Smoothing = 0.8;
constexpr float FullScale = 127;
/// Variation, in grey levels, below which a block counts as flat. A frame may be far dimmer than the print.
constexpr double PictureNoise = 3;
constexpr double FrameNoise = 1;

/// A block speaks for a picture that it resembles this well, and by this much better than the other.
constexpr float GoodLikeness = 0.6f;
constexpr float ClearLead = 0.25f;
constexpr int LeastVotes = 4;
constexpr int LeastVoteRatio = 2;

} // namespace

Fingerprint Fingerprint::OfPicture(const cv::Mat& grey)
{
    return {Resized(grey, {Side, Side}), PictureNoise};
}

Fingerprint Fingerprint::InFrame(const FramePyramid& frame, const Quad& corners)
{
    const Homography toFrame = Between(CornersOf({0, 0, Side, Side}), corners);
    // The step is the mean number of frame pixels to one fingerprint pixel: a picture that covers
    // 256 by 256 pixels gives 2.
    return {frame.Sample(toFrame, {Side, Side}, std::sqrt(Area(corners)) / Side), FrameNoise};
}

Fingerprint::Fingerprint(const cv::Mat& square, double noise)
    : m_blocks(BlocksAlongSide * BlocksAlongSide)
{
    const cv::Mat smooth = Blurred(square, Smoothing);
    for (int number = 0; number < std::ssize(m_blocks); ++number) {
        const cv::Point topLeft = cv::Point(number % BlocksAlongSide, number / BlocksAlongSide) * BlockSide;
        std::array<int, BlockSide * BlockSide> pixels;
        for (int y = 0; y < BlockSide; ++y)
            std::copy_n(smooth.ptr(topLeft.y + y) + topLeft.x, BlockSide, pixels.begin() + y * BlockSide);

        const double mean = std::accumulate(pixels.begin(), pixels.end(), 0) / double{pixels.size()};
        const double meanSquare =
            std::inner_product(pixels.begin(), pixels.end(), pixels.begin(), 0) / double{pixels.size()};
        // BlockSide is the root of the pixel count, so the divisor is the block's length as a
        // vector and the result has length 127 at most, which fits signed bytes. The noise term
        // prevents division by zero and shrinks flat blocks: a picture block with a deviation of 3
        // only reaches 127 / √2, about 90.
        const double gain = FullScale / (BlockSide * std::sqrt(meanSquare - mean * mean + noise * noise));
        std::ranges::transform(pixels, m_blocks[number].begin(),
            [&](int pixel) { return cv::saturate_cast<std::int8_t>((pixel - mean) * gain); });
    }
}

Fingerprint::Likeness Fingerprint::Compare(const Fingerprint& other) const
{
    Likeness likeness;
    for (std::size_t number = 0; number < likeness.size(); ++number) {
        const Block& block = m_blocks[number];
        const int product = std::inner_product(block.begin(), block.end(), other.m_blocks[number].begin(), 0);
        likeness[number] = static_cast<float>(product) / (FullScale * FullScale);
    }
    return likeness;
}

bool Fingerprint::Beats(const Likeness& first, const Likeness& second)
{
    int votesFor = 0;
    int votesAgainst = 0;
    for (std::size_t number = 0; number < first.size(); ++number) {
        // A likeness of 0.8 against 0.5 earns a vote, but 0.8 against 0.6 does not. Blocks that
        // both pictures share therefore abstain.
        votesFor += first[number] >= std::max(GoodLikeness, second[number] + ClearLead);
        votesAgainst += second[number] >= std::max(GoodLikeness, first[number] + ClearLead);
    }
    // Without opposition 4 votes are enough; with 3 against, it takes 10.
    return votesFor >= LeastVotes + LeastVoteRatio * votesAgainst;
}

} // namespace Skarn
