/*
 * Finds where a square patch of a known picture lies in an image, first to a whole pixel and then
 * to a fraction of one. The constructor smooths the image once, and Find only reads it afterwards.
 * Find scores every offset within the radius by correlation less a small cost of distance, then
 * hands the best one to Refine, which improves it with a few least-squares steps or gives it up.
 */
#include "vision/tracking/PatchMatcher.h"

#include <opencv2/imgproc.hpp>

#include <numeric>

namespace Skarn {
namespace {

constexpr int Side = TemplatePatch::Side;
constexpr int PixelCount = Side * Side;
constexpr float LeastLikeness = 0.5f;
/// Along an edge all places look alike; the nearest then wins.
constexpr float CostOfDistance = 0.004f;
constexpr int RefinementSteps = 4;
constexpr double NegligibleStep = 0.02;
/// Keeps a flat square from dividing by zero.
constexpr float EnergyFloor = 4;

using Row = std::array<float, Side>;
using Pixels = std::array<Row, Side>;

// Sums are kept by column, so that the compiler may vectorise them without reordering any addition.
float Total(const Row& columns)
{
    return std::accumulate(columns.begin(), columns.end(), 0.0f);
}

float Dot(const Pixels& first, const Pixels& second)
{
    Row sums{};
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x)
            sums[x] += first[y][x] * second[y][x];
    }
    return Total(sums);
}

/// The square whose pixels `read(row, x)` gives, less its mean.
template <typename Read>
Pixels Centred(const cv::Mat_<float>& image, cv::Point topLeft, Read read)
{
    Pixels pixels;
    Row sums{};
    for (int y = 0; y < Side; ++y) {
        const float* row = image[topLeft.y + y] + topLeft.x;
        for (int x = 0; x < Side; ++x) {
            pixels[y][x] = read(row + x);
            sums[x] += pixels[y][x];
        }
    }
    const float mean = Total(sums) / PixelCount;
    for (Row& row : pixels) {
        for (float& pixel : row)
            pixel -= mean;
    }
    return pixels;
}

// Blends four neighbouring pixels for each one, so it reads one column and one row beyond the
// square.
Pixels Interpolated(const cv::Mat_<float>& image, cv::Point2d topLeft)
{
    const cv::Point whole(cvFloor(topLeft.x), cvFloor(topLeft.y));
    // Rounding down rather than towards zero keeps both parts from 0 up to 1, also for negative
    // positions.
    const cv::Point2f part = topLeft - cv::Point2d(whole);
    const std::size_t down = image.step1();
    return Centred(image, whole, [&](const float* pixel) {
        const float upper = pixel[0] + part.x * (pixel[1] - pixel[0]);
        const float lower = pixel[down] + part.x * (pixel[down + 1] - pixel[down]);
        return upper + part.y * (lower - upper);
    });
}

/// The correlation of a centred patch with a square of the image, times the patch's norm.
float Correlate(const Pixels& patch, const cv::Mat_<float>& image, cv::Point topLeft)
{
    Row products{};
    Row sums{};
    Row squares{};
    const float level = image(topLeft); // Keeps the sums small enough for floats.
    for (int y = 0; y < Side; ++y) {
        const float* row = image[topLeft.y + y] + topLeft.x;
        for (int x = 0; x < Side; ++x) {
            const float pixel = row[x] - level;
            products[x] += patch[y][x] * pixel;
            sums[x] += pixel;
            squares[x] += pixel * pixel;
        }
    }
    const float sum = Total(sums);
    // The patch has no mean, so the image's own mean drops out of the products and needs removing
    // only from the squares.
    return Total(products) / std::sqrt(std::max(Total(squares) - sum * sum / PixelCount, EnergyFloor));
}

/// Gradient descent from a whole-pixel offset; nothing when it runs away.
std::optional<PatchMatch> Refine(const cv::Mat_<float>& picture, cv::Point patchTopLeft, const Pixels& patch,
    const cv::Mat_<float>& image, cv::Point start)
{
    // Signed, because the row above is reached with a negative index.
    const std::ptrdiff_t down = static_cast<std::ptrdiff_t>(picture.step1());
    // Central differences read one pixel beyond the patch on each side, so the patch must not
    // touch the picture's border.
    const Pixels dx = Centred(picture, patchTopLeft, [](const float* at) { return (at[1] - at[-1]) / 2; });
    const Pixels dy = Centred(picture, patchTopLeft, [&](const float* at) { return (at[down] - at[-down]) / 2; });
    const double mixed = Dot(dx, dy);
    const cv::Matx22d structure(Dot(dx, dx), mixed, mixed, Dot(dy, dy));
    // The slopes come from the picture and not from the image, so one inverse serves all steps.
    const cv::Matx22d inverse = structure.inv();
    const cv::Vec2d ownSlope(Dot(dx, patch), Dot(dy, patch));
    const float energy = Dot(patch, patch);

    // The larger eigenvalue of the symmetric matrix. With 9 and 4 on the diagonal and nothing
    // mixed it is 6.5 + 2.5 = 9, and the certainties become 1 and 0.44.
    const double strongest = cv::trace(structure) / 2 + std::hypot((structure(0, 0) - structure(1, 1)) / 2, mixed);
    PatchMatch match{{}, structure * (1 / strongest), 0};
    for (int i = 0; i < RefinementSteps; ++i) {
        const Pixels seen = Interpolated(image, cv::Point2d(start) + match.offset);
        const float agreement = Dot(seen, patch);
        // Measured before this round's step, so the reported likeness belongs to the offset that
        // the last step started from.
        match.likeness = agreement / std::sqrt(energy * (Dot(seen, seen) + EnergyFloor));
        if (match.likeness < LeastLikeness)
            return std::nullopt;
        // Brings the seen square to the patch's contrast, so that only differences in shape move
        // the offset.
        const double gain = energy / agreement;
        const cv::Vec2d step = inverse * (ownSlope - gain * cv::Vec2d(Dot(dx, seen), Dot(dy, seen)));
        match.offset += cv::Point2d(step);
        // Written as a negation so that a NaN, which a patch without any energy leads to, is
        // turned down as well. A whole pixel or more would contradict the search that chose the
        // start.
        if (!(cv::norm(match.offset) < 1))
            return std::nullopt;
        if (cv::norm(step) < NegligibleStep)
            break;
    }
    return match;
}

} // namespace

PatchMatcher::PatchMatcher(const cv::Mat& grey, int radius)
    : m_radius(radius)
{
    // The weights add up to one, so the smoothing leaves grey levels on their scale.
    const cv::Matx13f smoothing(0.25f, 0.5f, 0.25f);
    cv::sepFilter2D(grey, m_image, CV_32F, smoothing, smoothing);
}

std::optional<PatchMatch> PatchMatcher::Find(
    const cv::Mat_<float>& picture, const TemplatePatch& patch, cv::Point expectedTopLeft) const
{
    const Pixels pixels = Centred(picture, patch.topLeft, [](const float* pixel) { return *pixel; });
    const float norm = std::sqrt(Dot(pixels, pixels));

    cv::Point best;
    float bestScore = -1;
    // Tries (2 * radius + 1) squared places, 49 for a radius of 3, so the time grows with the
    // square of the radius.
    for (cv::Point offset(0, -m_radius); offset.y <= m_radius; ++offset.y) {
        for (offset.x = -m_radius; offset.x <= m_radius; ++offset.x) {
            // An offset of (3, -2) costs 5 * 0.004 = 0.02 of correlation, enough to decide between
            // near ties but not to hide a clearly better place.
            const float cost = CostOfDistance * static_cast<float>(std::abs(offset.x) + std::abs(offset.y));
            const float score = Correlate(pixels, m_image, expectedTopLeft + offset) / norm - cost;
            if (score > bestScore) {
                bestScore = score;
                best = offset;
            }
        }
    }

    // Refine counts its offset from the place it is given, so the whole-pixel part has to be added
    // back.
    std::optional<PatchMatch> match = Refine(picture, patch.topLeft, pixels, m_image, expectedTopLeft + best);
    if (match)
        match->offset += cv::Point2d(best);
    return match;
}

} // namespace Skarn
