#include "vision/qr/FinderPatterns.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace Skarn {
namespace {

constexpr std::size_t MostPatterns = 10;
/// Pure noise holds any number of candidates.
constexpr std::size_t MostCandidates = 2000;

/// The lengths of five runs of pixels: dark, light, dark, light, dark.
using Runs = std::array<int, 5>;

int Total(const Runs& runs)
{
    return std::accumulate(runs.begin(), runs.end(), 0);
}

/// 1:1:3:1:1, measured from edge to like edge, which spreading ink and blur do not change.
bool HasFinderRatio(const Runs& runs)
{
    if (std::ranges::min(runs) == 0 || runs[2] <= std::max(runs[0], runs[4]))
        return false;
    const std::array<int, 4> spans{runs[0] + runs[1], runs[1] + runs[2], runs[2] + runs[3], runs[3] + runs[4]};
    const double module = std::accumulate(spans.begin(), spans.end(), 0) / 12.0;
    const auto isNear = [&](int span, int modules) { return std::abs(span - modules * module) <= 0.6 * module + 0.5; };
    return isNear(spans[0], 2) && isNear(spans[1], 4) && isNear(spans[2], 4) && isNear(spans[3], 2);
}

struct Crossing {
    /// In steps from the starting pixel's centre to the middle of the pattern.
    double middle;
    int length;
};

std::optional<Crossing> Cross(const cv::Mat& binary, cv::Point start, cv::Point step, int longest)
{
    const cv::Rect bounds({}, binary.size());
    const auto walk = [&](cv::Point at, cv::Point direction) {
        std::array<int, 3> lengths{};
        for (std::size_t run = 0; run < lengths.size(); ++run) {
            const bool isLight = run == 1;
            for (; bounds.contains(at) && (binary.at<uchar>(at) != 0) == isLight && lengths[run] < longest;
                 at += direction)
                ++lengths[run];
        }
        return lengths;
    };
    const std::array<int, 3> back = walk(start, -step);
    const std::array<int, 3> ahead = walk(start + step, step);
    const Runs runs{back[2], back[1], back[0] + ahead[0], ahead[1], ahead[2]};
    if (!HasFinderRatio(runs))
        return std::nullopt;
    return Crossing{(ahead[0] + ahead[1] / 2.0 - back[0] - back[1] / 2.0 + 1) / 2, Total(runs)};
}

std::optional<FinderPattern> CheckAround(const cv::Mat& binary, cv::Point at, int width)
{
    const std::optional<Crossing> column = Cross(binary, at, {0, 1}, 2 * width);
    if (!column)
        return std::nullopt;
    const double y = at.y + column->middle;
    at.y = cvRound(y);
    const std::optional<Crossing> row = Cross(binary, at, {1, 0}, 2 * width);
    if (!row || (!Cross(binary, at, {1, 1}, 2 * width) && !Cross(binary, at, {1, -1}, 2 * width)))
        return std::nullopt;
    return FinderPattern{{at.x + row->middle + 0.5, y + 0.5}, std::sqrt(row->length * column->length)};
}

void Merge(std::vector<FinderPattern>& patterns, const FinderPattern& found)
{
    const auto same = std::ranges::find_if(
        patterns, [&](const FinderPattern& known) { return cv::norm(known.centre - found.centre) < known.size / 4; });
    if (same == patterns.end()) {
        patterns.push_back(found);
        return;
    }
    ++same->sightings;
    same->centre += (found.centre - same->centre) / same->sightings;
    same->size += (found.size - same->size) / same->sightings;
}

} // namespace

std::vector<FinderPattern> FindFinderPatterns(const cv::Mat& binary)
{
    std::vector<FinderPattern> patterns;
    for (int y = 0; y < binary.rows && patterns.size() < MostCandidates; ++y) {
        const uchar* row = binary.ptr(y);
        Runs runs{};
        for (int x = 0; x < binary.cols;) {
            const int start = x;
            while (x < binary.cols && row[x] == row[start])
                ++x;
            runs = {runs[1], runs[2], runs[3], runs[4], x - start};
            if (row[start] != 0 || !HasFinderRatio(runs))
                continue;
            const cv::Point middle(x - runs[4] - runs[3] - (runs[2] + 1) / 2, y);
            if (const std::optional<FinderPattern> pattern = CheckAround(binary, middle, Total(runs)))
                Merge(patterns, *pattern);
        }
    }
    std::ranges::stable_sort(patterns, std::greater(), &FinderPattern::sightings);
    patterns.resize(std::min(patterns.size(), MostPatterns));
    return patterns;
}

} // namespace Skarn
