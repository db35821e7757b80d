#include "vision/qr/QrGrid.h"

#include "vision/Homography.h"
#include "vision/qr/QrErrors.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Skarn {
namespace {

constexpr int SmallestDimension = 21;
constexpr int LargestDimension = 177;
constexpr int DimensionStep = 4;
constexpr double FinderMiddle = FinderPattern::Modules / 2.0;
constexpr int TimingLine = 6;
constexpr std::size_t MostGrids = 3;
constexpr double LeastFit = 0.45;
/// Of the 15 bits of the format, whose valid forms differ in 7 or more.
constexpr int MostFormatBits = 2;
/// A phone that scans for an evening tries a million readings; one such evening in a million may see a misreading.
constexpr double Log10MostChance = -12;

float Brightness(const cv::Mat& grey, cv::Point2d point)
{
    // Written so that a point that is no number also ends up inside.
    const double x = std::max(0.0, std::min(point.x - 0.5, grey.cols - 1.001));
    const double y = std::max(0.0, std::min(point.y - 0.5, grey.rows - 1.001));
    const cv::Point whole(static_cast<int>(x), static_cast<int>(y));
    const uchar* upper = grey.ptr(whole.y) + whole.x;
    const uchar* lower = upper + grey.step;
    const double top = upper[0] + (x - whole.x) * (upper[1] - upper[0]);
    const double bottom = lower[0] + (x - whole.x) * (lower[1] - lower[0]);
    return static_cast<float>(top + (y - whole.y) * (bottom - top));
}

struct KnownModule {
    cv::Point position;
    bool isLight;
};

/// Concentric squares, dark but for the given rings.
void AddRings(std::vector<KnownModule>& modules, cv::Point centre, int radius, int lightRing)
{
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x)
            modules.push_back({centre + cv::Point(x, y), std::max(std::abs(x), std::abs(y)) == lightRing});
    }
}

/// A guess at where the modules of a code lie.
struct Grid {
    int dimension;
    /// The centres of the finder patterns, and of where a fourth would be.
    Quad anchors;
    double fit = 0;

    Homography ToImage() const
    {
        const double span = dimension - 2 * FinderMiddle;
        return Between(CornersOf({FinderMiddle, FinderMiddle, span, span}), anchors) * Shift(0.5, 0.5);
    }
    double ModuleSize() const { return std::sqrt(Area(anchors)) / (dimension - 2 * FinderMiddle); }
};

double Correlation(const cv::Mat& grey, const Homography& toImage, const std::vector<KnownModule>& modules)
{
    double sum = 0;
    double squares = 0;
    double lightSum = 0;
    double lightCount = 0;
    for (const KnownModule& module : modules) {
        const double value = Brightness(grey, Apply(toImage, module.position));
        sum += value;
        squares += value * value;
        lightSum += module.isLight ? value : 0;
        lightCount += module.isLight;
    }
    const auto count = static_cast<double>(modules.size());
    return (lightSum - sum * lightCount / count)
        / std::sqrt((squares - sum * sum / count + 1) * lightCount * (1 - lightCount / count));
}

/// How well the finder patterns and the dotted lines between them show where the grid has them, up to 1.
double FixedPatternFit(const cv::Mat& grey, const Grid& grid)
{
    const int far = grid.dimension - 4;
    std::vector<KnownModule> finders;
    for (const cv::Point centre : {cv::Point(3, 3), cv::Point(far, 3), cv::Point(3, far)})
        AddRings(finders, centre, 3, 2);
    std::vector<KnownModule> timing;
    for (int i = FinderPattern::Modules; i < grid.dimension - FinderPattern::Modules; ++i) {
        timing.push_back({{i, TimingLine}, i % 2 == 1});
        timing.push_back({{TimingLine, i}, i % 2 == 1});
    }
    const Homography toImage = grid.ToImage();
    return 0.65 * Correlation(grey, toImage, finders) + 0.35 * Correlation(grey, toImage, timing);
}

/// How much neighbouring modules of a region differ, which is most when they are sampled at their centres.
double Crispness(const cv::Mat& grey, const Homography& toImage, const cv::Rect& region)
{
    std::vector<float> above(static_cast<std::size_t>(region.width));
    double sum = 0;
    for (int y = 0; y < region.height; ++y) {
        for (int x = 0; x < region.width; ++x) {
            const float value = Brightness(grey, Apply(toImage, region.tl() + cv::Point(x, y)));
            const float fromLeft = x > 0 ? value - above[x - 1] : 0;
            const float fromAbove = y > 0 ? value - above[x] : 0;
            sum += fromLeft * fromLeft + fromAbove * fromAbove;
            above[x] = value;
        }
    }
    return std::sqrt(sum / region.area());
}

/// The offset, on a square lattice, that scores highest.
template <typename Score>
cv::Point2d BestOffset(int reach, double step, Score score)
{
    cv::Point2d best;
    double bestScore = score(best);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const cv::Point2d offset(x * step, y * step);
            if (const double value = score(offset); value > bestScore) {
                bestScore = value;
                best = offset;
            }
        }
    }
    return best;
}

void AddGrids(const cv::Mat& grey, const FinderPattern& corner, const FinderPattern& right, const FinderPattern& below,
    std::vector<Grid>& grids)
{
    const cv::Point2d across = right.centre - corner.centre;
    const cv::Point2d down = below.centre - corner.centre;
    const auto [smallest, largest] = std::minmax({corner.size, right.size, below.size});
    const auto [shorter, longer] = std::minmax({cv::norm(across), cv::norm(down)});
    if (across.cross(down) < 0.35 * shorter * longer || largest > 2.5 * smallest || longer > 4 * shorter)
        return;

    // The smaller a pattern looks the further away it is, which gives the perspective.
    const auto depth = [](const FinderPattern& pattern) { return std::pow(pattern.size, -2.0 / 3); };
    const cv::Point2d inPerspective =
        (right.centre * depth(right) + below.centre * depth(below) - corner.centre * depth(corner))
        / (depth(right) + depth(below) - depth(corner));
    const double span = FinderPattern::Modules * std::sqrt(across.cross(down)) / std::sqrt(smallest * largest);

    for (int dimension = SmallestDimension; dimension <= LargestDimension; dimension += DimensionStep) {
        const int modulesBetween = dimension - FinderPattern::Modules;
        if (modulesBetween < 0.7 * span || modulesBetween > 2 * span)
            continue;
        Grid best{dimension, {}, LeastFit};
        for (const cv::Point2d fourth : {inPerspective, right.centre + down}) {
            Grid grid{dimension, {corner.centre, right.centre, fourth, below.centre}};
            grid.fit = IsFrontView(grid.anchors) ? FixedPatternFit(grey, grid) : 0;
            if (grid.fit > best.fit)
                best = grid;
        }
        if (best.fit > LeastFit)
            grids.push_back(best);
    }
}

/// Moves the anchors, above all the unmarked fourth, to where the code looks crispest and its patterns fit.
Grid Settled(const cv::Mat& grey, Grid grid)
{
    std::vector<KnownModule> alignmentPattern;
    AddRings(alignmentPattern, cv::Point(1, 1) * (grid.dimension - FinderPattern::Modules), 2, 1);
    const double alignmentWeight = grid.dimension > SmallestDimension ? 0.3 : 0;
    const cv::Rect whole(0, 0, grid.dimension, grid.dimension);

    const auto move = [&](std::size_t anchor, int reach, double modules) {
        grid.anchors[anchor] += BestOffset(reach, modules * grid.ModuleSize(), [&](cv::Point2d offset) {
            Grid moved = grid;
            moved.anchors[anchor] += offset;
            const Homography toImage = moved.ToImage();
            return Crispness(grey, toImage, whole)
                * (1 + FixedPatternFit(grey, moved) + alignmentWeight * Correlation(grey, toImage, alignmentPattern));
        });
    };
    move(2, 9, 0.45);
    for (const double modules : {0.25, 0.12}) {
        for (std::size_t anchor = 0; anchor < grid.anchors.size(); ++anchor)
            move(anchor, 1, modules);
    }
    return grid;
}

/// For each module, how far off the flat grid it lies, in modules.
cv::Mat_<cv::Point2d> MeasureBend(const cv::Mat& grey, const Grid& grid)
{
    constexpr int tileSide = 6;
    const int tiles = grid.dimension / tileSide;
    const cv::Rect whole(0, 0, grid.dimension, grid.dimension);
    const Homography toImage = grid.ToImage();
    cv::Mat_<cv::Point2d> bend(tiles, tiles, cv::Point2d());
    // Each round starts from the neighbours' mean, so that a bend of more than half a module can build up.
    for (int round = 0; round < 3; ++round) {
        cv::blur(bend, bend, {3, 3}, {-1, -1}, cv::BORDER_REPLICATE);
        for (cv::Point tile; tile.y < tiles; ++tile.y) {
            for (tile.x = 0; tile.x < tiles; ++tile.x) {
                const cv::Point middle = (tile * 2 + cv::Point(1, 1)) * grid.dimension / (2 * tiles);
                const cv::Rect region = whole & cv::Rect(middle - cv::Point(4, 4), middle + cv::Point(5, 5));
                bend(tile) += BestOffset(2, 0.15, [&](cv::Point2d offset) {
                    return Crispness(grey, toImage * Shift(bend(tile).x + offset.x, bend(tile).y + offset.y), region);
                });
            }
        }
    }
    cv::resize(bend, bend, whole.size());
    return bend;
}

cv::Mat SampleModules(const cv::Mat& grey, const Grid& grid, const cv::Mat_<cv::Point2d>& bend)
{
    const Homography toImage = grid.ToImage();
    cv::Mat_<float> values(grid.dimension, grid.dimension);
    for (cv::Point module; module.y < values.rows; ++module.y) {
        for (module.x = 0; module.x < values.cols; ++module.x)
            values(module) = Brightness(grey, Apply(toImage, cv::Point2d(module) + bend(module)));
    }
    return values;
}

/// Decides each module against its surroundings, after taking back what blur let its neighbours add to it.
cv::Mat Modules(const cv::Mat& values, double sharpening)
{
    cv::Mat edges;
    cv::Laplacian(values, edges, CV_32F);
    cv::Mat surroundings;
    cv::blur(values, surroundings, {9, 9});
    cv::Mat modules = values - sharpening * edges > surroundings;

    // The reader looks for the finder patterns again, and they carry no data.
    const int far = modules.cols - FinderPattern::Modules;
    for (const cv::Point topLeft : {cv::Point(0, 0), cv::Point(far, 0), cv::Point(0, far)}) {
        cv::rectangle(modules, {topLeft - cv::Point(1, 1), cv::Size(9, 9)}, 255, cv::FILLED);
        cv::rectangle(modules, {topLeft, cv::Size(7, 7)}, 0);
        cv::rectangle(modules, {topLeft + cv::Point(2, 2), cv::Size(3, 3)}, 0, cv::FILLED);
    }
    return modules;
}

cv::Mat Drawing(const cv::Mat& modules)
{
    constexpr int moduleSide = 3;
    constexpr int margin = 4 * moduleSide;
    cv::Mat drawing;
    cv::resize(modules, drawing, {}, moduleSide, moduleSide, cv::INTER_NEAREST);
    cv::copyMakeBorder(drawing, drawing, margin, margin, margin, margin, cv::BORDER_CONSTANT, 255);
    return drawing;
}

/// Whether the code's own error correction vouches for the modules. A reader corrects up to half the check codewords
/// of a block and trusts what it finds; a grid laid over texture, glare or the wrong modules comes near that bound,
/// where a few wrong modules more turn one text into another. So every block must have correction to spare, and the
/// mending must be so slight that noise would hardly ever pass as well, which for a short block is far below its bound.
bool IsConfirmed(const cv::Mat& modules)
{
    const std::optional<QrErrors> errors = CountQrErrors(modules);
    return errors && errors->formatBits <= MostFormatBits && errors->leastSpare > 0
        && errors->log10Chance <= Log10MostChance;
}

} // namespace

void SampleQrGrids(
    const cv::Mat& grey, const std::vector<FinderPattern>& finders, const std::function<bool(const cv::Mat&)>& read)
{
    std::vector<Grid> grids;
    for (const FinderPattern& corner : finders) {
        for (const FinderPattern& right : finders) {
            for (const FinderPattern& below : finders) {
                if (&corner != &right && &corner != &below && &right != &below)
                    AddGrids(grey, corner, right, below, grids);
            }
        }
    }
    std::ranges::stable_sort(grids, std::greater(), &Grid::fit);
    grids.resize(std::min(grids.size(), MostGrids));

    for (const Grid& rough : grids) {
        const Grid grid = Settled(grey, rough);
        const cv::Mat_<cv::Point2d> flat(grid.dimension, grid.dimension, cv::Point2d());
        for (const cv::Mat_<cv::Point2d>& bend : {flat, MeasureBend(grey, grid)}) {
            const cv::Mat values = SampleModules(grey, grid, bend);
            for (const double sharpening : {0.0, 0.25, 0.8}) {
                const cv::Mat modules = Modules(values, sharpening);
                const cv::Mat mirrored = modules.t();
                for (const cv::Mat& upright : {modules, mirrored}) {
                    if (IsConfirmed(upright) && read(Drawing(upright)))
                        return;
                }
            }
        }
    }
}

} // namespace Skarn
