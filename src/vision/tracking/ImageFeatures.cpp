/*
 * Finds corners on a series of shrinking images and gives each an ORB descriptor, taken relative
 * to the corner's own direction. On each level, corners are detected, thinned to an even spread
 * and filtered by the caller before the costlier orientation and description. Positions are
 * reported in pixels of the full image, whatever the level.
 */
#include "vision/tracking/ImageFeatures.h"

#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>

namespace Skarn {
namespace {

constexpr int CornerContrast = 5;
constexpr int PatchRadius = 15;
/// Nearer to the edge, too much of a corner's surroundings is unknown.
constexpr int EdgeMargin = 9;
constexpr float DegreesInRadian = static_cast<float>(180 / CV_PI);

/// The corners that no stronger one lies near to.
std::vector<cv::KeyPoint> Thinned(const std::vector<cv::KeyPoint>& corners, cv::Size size, int spacing)
{
    // Cells are as wide as the spacing, so corners within that distance lie in adjoining cells.
    // The added 1 leaves an empty border that lets the search around a cell stay inside the
    // matrix.
    const auto cellOf = [&](const cv::KeyPoint& corner) { return cv::Point(corner.pt) / spacing + cv::Point(1, 1); };
    cv::Mat_<int> strongest(size.height / spacing + 4, size.width / spacing + 4, -1);
    for (int i = 0; i < std::ssize(corners); ++i) {
        int& best = strongest(cellOf(corners[i]));
        if (best < 0 || corners[i].response > corners[best].response)
            best = i;
    }

    const auto isOutdone = [&](int index) {
        const cv::KeyPoint& corner = corners[index];
        const cv::Point cell = cellOf(corner);
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
                const int other = strongest(y, x);
                // The index breaks ties, so two equally strong corners cannot remove each other. A
                // corner that is itself outdone still counts: with spacing 10 and strengths 30, 20
                // and 10 at x = 15, 22 and 30, only the first stays.
                if (other >= 0 && std::pair(corners[other].response, other) > std::pair(corner.response, index)
                    && cv::norm(corners[other].pt - corner.pt) <= spacing)
                    return true;
            }
        }
        return false;
    };
    std::vector<cv::KeyPoint> kept;
    for (const int index : strongest) {
        if (index >= 0 && !isOutdone(index))
            kept.push_back(corners[index]);
    }
    return kept;
}

/// Each pixel's pull to the right within a disc, in rows padded to a length that vectorises.
using DiscWeights = std::array<std::array<std::int16_t, 2 * PatchRadius + 2>, 2 * PatchRadius + 1>;

constexpr DiscWeights MakeDiscWeights(bool isVertical)
{
    DiscWeights weights{};
    for (int y = -PatchRadius; y <= PatchRadius; ++y) {
        for (int x = -PatchRadius; x <= PatchRadius; ++x) {
            if (x * x + y * y <= PatchRadius * PatchRadius)
                weights[y + PatchRadius][x + PatchRadius] = static_cast<std::int16_t>(isVertical ? y : x);
        }
    }
    return weights;
}

/// The direction, in degrees, in which the disc with this top left corner is brightest.
float Orientation(const cv::Mat& image, cv::Point topLeft)
{
    static constexpr DiscWeights rightwards = MakeDiscWeights(false);
    static constexpr DiscWeights downwards = MakeDiscWeights(true);
    int right = 0;
    int down = 0;
    for (std::size_t y = 0; y < rightwards.size(); ++y) {
        const uchar* row = image.ptr(topLeft.y + static_cast<int>(y)) + topLeft.x;
        for (std::size_t x = 0; x < rightwards[y].size(); ++x) {
            // The two sums are the brightness-weighted offsets from the disc's centre. Only their
            // ratio sets the angle, so they need no division by the total brightness. The padding
            // column has weight zero.
            right += rightwards[y][x] * row[x];
            down += downwards[y][x] * row[x];
        }
    }
    return cv::fastAtan2(static_cast<float>(down), static_cast<float>(right));
}

void ExtractLevel(const cv::Mat& level, cv::Size fullSize, const FeatureOptions& options, std::vector<Feature>& result)
{
    // Measured from the real sizes, since rounding at each level makes them stray from exact
    // powers of the level step.
    const cv::Point2f scale(static_cast<float>(fullSize.width) / static_cast<float>(level.cols),
        static_cast<float>(fullSize.height) / static_cast<float>(level.rows));
    const auto positionOf = [&](const cv::KeyPoint& corner) {
        // Pixel 0 of a half-size level covers full pixels 0 and 1, so its centre belongs at 0.5 *
        // 2 = 1.
        return cv::Point2f((corner.pt.x + 0.5f) * scale.x, (corner.pt.y + 0.5f) * scale.y);
    };

    cv::Mat smooth;
    cv::GaussianBlur(level, smooth, {3, 3}, 0);
    std::vector<cv::KeyPoint> corners;
    cv::FAST(smooth, corners, CornerContrast);
    cv::KeyPointsFilter::runByImageBorder(corners, level.size(), EdgeMargin);
    corners = Thinned(corners, level.size(), options.spacing);
    // Runs after thinning, so an unwanted corner can still displace a weaker wanted one beside it.
    if (options.isWanted)
        std::erase_if(corners, [&](const cv::KeyPoint& corner) { return !options.isWanted(positionOf(corner)); });
    if (corners.empty())
        return;

    cv::Mat padded;
    // The edge margin is smaller than the disc's radius, so discs may reach outside the level.
    // Padding by that radius also makes a corner's own coordinates the top left of its disc: for
    // (20, 30) the centre lies at (35, 45) in the padded image.
    cv::copyMakeBorder(level, padded, PatchRadius, PatchRadius, PatchRadius, PatchRadius, cv::BORDER_REFLECT_101);
    for (cv::KeyPoint& corner : corners)
        corner.angle = Orientation(padded, corner.pt);
    const cv::Ptr<cv::ORB> describer = cv::ORB::create();
    // ORB's larger default would discard corners that the margin above has let through.
    describer->setEdgeThreshold(EdgeMargin);
    cv::Mat descriptors;
    // ORB uses the angles set above, which FAST does not provide. It removes any corner it cannot
    // describe from the list too, so row i still belongs to corners[i].
    describer->compute(level, corners, descriptors);

    for (int i = 0; i < descriptors.rows; ++i) {
        Feature feature{{}, positionOf(corners[i]), scale.x, corners[i].angle / DegreesInRadian};
        std::memcpy(feature.descriptor.data(), descriptors.ptr(i), sizeof(Descriptor));
        result.push_back(feature);
    }
}

} // namespace

std::vector<Feature> ExtractFeatures(const cv::Mat& grey, const FeatureOptions& options)
{
    std::vector<Feature> features;
    cv::Mat level = grey;
    // Ending relies on levelStep being above 1. A level with a side of 18 pixels or less would
    // lose all its corners to the edge margin.
    while (level.size().area() >= options.smallestArea && std::min(level.cols, level.rows) > 2 * EdgeMargin) {
        ExtractLevel(level, grey.size(), options, features);
        cv::Mat smaller;
        cv::resize(level, smaller, cv::Size(cv::Size2d(level.size()) / options.levelStep));
        level = smaller;
    }
    return features;
}

} // namespace Skarn
