/*
 * Finds where a picture lies in a camera frame by correcting a guess of its four corners. The part
 * of the picture inside the frame is measured first, because it decides which level is compared.
 * Aligning a level means choosing patches, sampling the frame through the guess so that it lines
 * up with the level, measuring how far off the patches are and fitting a homography to that. The
 * corners found at one level are the guess for the next finer one, and an empty result means that
 * no alignment was good enough.
 */
#include "vision/tracking/TemplateAlignment.h"

#include "vision/tracking/PatchMatcher.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace Skarn {
namespace {

/// How one level is compared with the frame.
struct Pass {
    int radius;
    int patchCount;
    bool expectsOutliers;
};
// A square picture wholly in view is about 77 pixels wide at the rough area, so 7 pixels reach
// about an eleventh of its side.
constexpr Pass RoughPass{7, 40, true};
constexpr Pass FinePass{1, 160, false};

/// How many pixels the visible part of the picture has at the roughest and, at most, at the finest level.
constexpr double RoughArea = 6000;
constexpr double FineArea = 90000;
constexpr double SmallestAreaInFrame = 40 * 40;
// A homography has eight unknowns and a patch gives two numbers, so four patches would just fix it
// and eight leave some to contradict a wrong fit.
constexpr int LeastPatches = 8;
/// What a patch that agrees may be off by, in pixels of its level, and how alike it must look.
constexpr double Tolerance = 1.0;
constexpr float GoodLikeness = 0.7f;
/// A finer level that keeps less of the agreement than this sees only blur and noise.
constexpr double LeastKeptAgreement = 0.6;
/// The middle is what is left without this share on each side.
constexpr double RimShare = 0.2;

/// The part of a picture that lies inside the frame.
struct Visible {
    double areaInPicture;
    double areaInFrame;

    // The longer side is 1 in the picture's own coordinates, so pixels grow with its square. With
    // half of a square picture visible, 6000 pixels need a longer side of sqrt(6000 / 0.5), about
    // 110.
    double LongerSideForArea(double pixels) const { return std::sqrt(pixels / areaInPicture); }
};

std::optional<Visible> FindVisible(const TargetTemplate& picture, const FramePyramid& frame, const Quad& corners)
{
    if (!IsFrontView(corners))
        return std::nullopt;
    const Quad frameCorners = CornersOf(frame.Bounds() + cv::Size2d(0.01, 0.01));
    std::vector<cv::Point2f> outline;
    const double areaInFrame = cv::intersectConvexConvex(std::vector<cv::Point2f>(corners.begin(), corners.end()),
        std::vector<cv::Point2f>(frameCorners.begin(), frameCorners.end()), outline);
    // This also catches a guess wholly outside the frame, whose outline would be empty below.
    if (areaInFrame < SmallestAreaInFrame)
        return std::nullopt;
    cv::perspectiveTransform(outline, outline, Between(corners, picture.Corners()));
    const double areaInPicture = cv::contourArea(outline);
    return areaInPicture > 0 ? std::optional<Visible>({areaInPicture, areaInFrame}) : std::nullopt;
}

/// About `count` patches, evenly spread over the visible part: the strongest of each cell of a grid.
std::vector<TemplatePatch> ChoosePatches(
    const TemplateLevel& level, const Homography& toFrame, const cv::Rect2d& frame, double visiblePixels, int count)
{
    // For 6000 visible pixels and 40 patches a cell is sqrt(150), rounded to 12. Cells smaller
    // than the patch spacing would only add empty ones.
    const int cell = std::max(TemplateLevel::PatchSpacing, cvRound(std::sqrt(visiblePixels / count)));
    const int columns = level.image.cols / cell + 1;
    // The elements start with strength 0, which marks an empty cell; real patches are always
    // stronger.
    std::vector<TemplatePatch> chosen(static_cast<std::size_t>(columns * (level.image.rows / cell + 1)));
    for (const TemplatePatch& patch : level.patches) {
        TemplatePatch& best = chosen[patch.topLeft.y / cell * columns + patch.topLeft.x / cell];
        if (patch.strength <= best.strength)
            continue;
        const cv::Rect2d square(patch.topLeft, cv::Size(TemplatePatch::Side, TemplatePatch::Side));
        // A patch takes its cell only if all its corners fall inside the frame, so a weaker one
        // can win where the strongest is cut off.
        if (std::ranges::all_of(Apply(toFrame, CornersOf(square)), [&](cv::Point2d at) { return frame.contains(at); }))
            best = patch;
    }
    std::erase_if(chosen, [](const TemplatePatch& patch) { return patch.strength == 0; });
    return chosen;
}

struct Measurement {
    cv::Point2d position;
    PatchMatch match;

    cv::Vec2d Miss(const Homography& correction) const { return position + match.offset - Apply(correction, position); }
    // The certainty matrix weighs the miss by direction. With an identity matrix a miss of (0.6,
    // 0.8) gives 1.
    double SquaredError(const Homography& correction) const
    {
        const cv::Vec2d miss = Miss(correction);
        return miss.dot(match.certainty * miss);
    }
};

std::optional<Homography> FitByConsensus(const std::vector<Measurement>& measurements)
{
    constexpr int trials = 150;
    std::vector<cv::Point2f> from;
    std::vector<cv::Point2f> to;
    for (const Measurement& measurement : measurements) {
        from.emplace_back(measurement.position);
        to.emplace_back(measurement.position + measurement.match.offset);
    }
    const cv::Mat fit = cv::findHomography(from, to, cv::RANSAC, Tolerance, cv::noArray(), trials);
    return fit.empty() ? std::nullopt : std::optional<Homography>(fit);
}

/// Least squares in which a patch counts the less the further it is off and the less alike it looks.
Homography FitByWeights(const std::vector<Measurement>& measurements, Homography correction, const cv::Rect2d& region)
{
    const cv::Point2d centre = (region.tl() + region.br()) / 2;
    // Coordinates run from about -1 to 1 here, so that the squared terms and the constant ones are
    // of similar size in the normal equations.
    const double unit = std::max(region.width, region.height) / 2;
    const Homography fromUnits = Shift(centre.x, centre.y) * Scaling(unit, unit);
    // The reach shrinks from round to round: a squared error of 1 divides a patch's weight by 4 at
    // reach 1, but by 25 at reach 0.5.
    for (const double reach : {1.0, 0.7, 0.5, 0.5}) {
        cv::Matx<double, 8, 8> normal;
        cv::Vec<double, 8> pull;
        for (const Measurement& measurement : measurements) {
            const auto [x, y] = (Apply(correction, measurement.position) - centre) / unit;
            // How the corrected point moves with each of the eight parameters of a small step away
            // from the identity; the last two columns come from the perspective division.
            const cv::Matx<double, 2, 8> slope{x, y, 1, 0, 0, 0, -x * x, -x * y, 0, 0, 0, x, y, 1, -x * y, -y * y};
            const double doubt = 1 + measurement.SquaredError(correction) / (reach * reach);
            // The 0.05 keeps a likeness of 1 from dividing by zero. Such a patch weighs seven
            // times as much as one of 0.7.
            const double weight = 1 / (doubt * doubt * (1.05 - measurement.match.likeness));
            const cv::Matx<double, 8, 2> weighted = slope.t() * measurement.match.certainty * weight;
            normal += weighted * slope;
            pull += weighted * (measurement.Miss(correction) / unit);
        }
        const cv::Vec<double, 8> s = normal.solve(pull, cv::DECOMP_CHOLESKY);
        const Homography step(1 + s[0], s[1], s[2], s[3], 1 + s[4], s[5], s[6], s[7], 1);
        // The step was solved in units around the centre, so it is carried back to pixels and
        // applied after the correction it was measured from.
        correction = fromUnits * step * fromUnits.inv() * correction;
    }
    return correction;
}

Alignment Score(const std::vector<TemplatePatch>& patches, const std::vector<Measurement>& measurements,
    const Homography& correction, const cv::Rect2d& region)
{
    const cv::Point2d rim = cv::Point2d(region.size()) * RimShare;
    const cv::Rect2d middle(region.tl() + rim, region.br() - rim);
    Alignment alignment;
    int foundInMiddle = 0;
    for (const Measurement& measurement : measurements) {
        if (measurement.match.likeness < GoodLikeness || measurement.SquaredError(correction) > Tolerance * Tolerance)
            continue;
        ++alignment.foundPatches;
        foundInMiddle += middle.contains(measurement.position);
    }
    const auto inMiddle = std::ranges::count_if(patches, [&](auto& patch) { return middle.contains(patch.Middle()); });
    // Divides by the chosen patches, not by the measured ones, so a patch without a match lowers
    // the agreement: 24 good ones of 40 chosen give 0.6 even if only 30 were measured.
    alignment.agreement = alignment.foundPatches / static_cast<double>(patches.size());
    alignment.middleAgreement = inMiddle > 0 ? foundInMiddle / static_cast<double>(inMiddle) : alignment.agreement;
    return alignment;
}

/// Straightens the frame by the guess, measures how far each patch is off, and corrects the guess by that.
std::optional<Alignment> AlignLevel(const TargetTemplate& picture, int levelNumber, const FramePyramid& frame,
    const Quad& guess, const Visible& visible, const Pass& pass)
{
    const TemplateLevel& level = picture.Level(levelNumber);
    const Quad levelCorners = CornersOf({{}, cv::Size2d(level.image.size())});
    const Homography toFrame = Between(levelCorners, guess);
    const double visiblePixels = visible.areaInPicture / picture.Extent().area() * level.image.size().area();
    const std::vector<TemplatePatch> patches =
        ChoosePatches(level, toFrame, frame.Bounds(), visiblePixels, pass.patchCount);
    if (std::ssize(patches) < LeastPatches)
        return std::nullopt;

    cv::Rect region;
    for (const TemplatePatch& patch : patches)
        region |= cv::Rect(patch.topLeft, cv::Size(TemplatePatch::Side, TemplatePatch::Side));
    // The window may begin at negative coordinates, which is why patches are handed to the matcher
    // relative to its corner.
    const cv::Point margin = cv::Point(1, 1) * (pass.radius + PatchMatcher::ExtraMargin);
    const cv::Rect window(region.tl() - margin, region.br() + margin);
    // Frame pixels per level pixel along one side: 24000 against 6000 gives 2.
    const double step = std::sqrt(visible.areaInFrame / visiblePixels);
    const PatchMatcher matcher(frame.Sample(toFrame * Shift(window.x, window.y), window.size(), step), pass.radius);

    std::vector<Measurement> measurements;
    for (const TemplatePatch& patch : patches) {
        if (const std::optional<PatchMatch> match = matcher.Find(level.image, patch, patch.topLeft - window.tl()))
            measurements.push_back({patch.Middle(), *match});
    }
    if (std::ssize(measurements) < LeastPatches)
        return std::nullopt;

    const std::optional<Homography> start = pass.expectsOutliers ? FitByConsensus(measurements) : Homography::eye();
    if (!start)
        return std::nullopt;
    const Homography correction = FitByWeights(measurements, *start, region);
    Alignment alignment = Score(patches, measurements, correction, region);
    // The correction works in level pixels, so it has to be applied before the mapping to the
    // frame.
    alignment.corners = Apply(toFrame * correction, levelCorners);
    if (alignment.foundPatches < LeastPatches || !IsFrontView(alignment.corners))
        return std::nullopt;
    return alignment;
}

} // namespace

std::optional<Alignment> AlignRoughly(const TargetTemplate& picture, const FramePyramid& frame, const Quad& guess)
{
    const std::optional<Visible> visible = FindVisible(picture, frame, guess);
    if (!visible)
        return std::nullopt;
    const int level = picture.LevelOfSize(visible->LongerSideForArea(RoughArea));
    return AlignLevel(picture, level, frame, guess, *visible, RoughPass);
}

std::optional<Alignment> AlignFinely(const TargetTemplate& picture, const FramePyramid& frame, const Quad& rough)
{
    const std::optional<Visible> visible = FindVisible(picture, frame, rough);
    if (!visible)
        return std::nullopt;
    const int roughLevel = picture.LevelOfSize(visible->LongerSideForArea(RoughArea));
    // Never asks for more pixels than the frame itself shows of the picture.
    const int finestLevel = picture.LevelOfSize(visible->LongerSideForArea(std::min(FineArea, visible->areaInFrame)));

    // Two levels halve the size, so half a pixel left over from the rough level is one pixel here,
    // which is the fine radius. With rough level 6 and finest level 1 the levels are 4, 2 and 1.
    int level = std::max(finestLevel, roughLevel - 2);
    std::optional<Alignment> result = AlignLevel(picture, level, frame, rough, *visible, FinePass);
    while (result && level > finestLevel) {
        level = std::max(finestLevel, level - 2);
        const std::optional<Alignment> finer = AlignLevel(picture, level, frame, result->corners, *visible, FinePass);
        // A failed finer level costs nothing, as the corners of the level before stay in the
        // result.
        if (!finer || finer->agreement < LeastKeptAgreement * result->agreement)
            break;
        // Agreement stays that of the first level, which depends least on the camera's sharpness.
        result->corners = finer->corners;
    }
    return result;
}

} // namespace Skarn
