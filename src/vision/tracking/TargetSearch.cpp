/*
 * Searches one squeezed view of a frame for pictures of the library. Render makes the view, PairUp
 * matches its features, and FindGroups ranks pairs by how many others agree with them. Fit turns
 * groups into homographies and marks the pairs they explain, so that later groups do not count the
 * same evidence again, and Check aligns each guess with the frame itself. Points go from picture
 * to view by `toView` and on to the frame by `toFrame`; places confirmed on the way are closed to
 * later guesses.
 */
#include "vision/tracking/TargetSearch.h"

#include "vision/tracking/TemplateAlignment.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <complex>

namespace Skarn {
namespace {

/// Larger frames are searched at this many pixels, and smaller ones enlarged towards it.
constexpr double SearchArea = 1280 * 720;
constexpr double MostEnlargement = 1.5;
constexpr int SeedsInAll = 4000;
constexpr int MostSeedsOfPicture = 400;
constexpr int LeastSupport = 4;
constexpr int MostGroupsFitted = 24;
constexpr int MostGuessesChecked = 6;
constexpr int LeastPairsForPerspective = 10;
/// How far a pair may be off a fit, in pixels of its pyramid level.
constexpr double PairTolerance = 3;
constexpr double LeastRoughAgreement = 0.25;

using Complex = std::complex<float>;

/// A feature of a picture and the feature of the view that resembles it.
struct Pair {
    // In units of the picture's longer side, while `inView` is in pixels of the view.
    cv::Point2f inPicture;
    cv::Point2f inView;
    /// The turn and enlargement from picture to view that this pair alone suggests.
    Complex similarity;
    // The scale of the view's feature. Tolerances are multiplied by it, as coarse features are
    // placed less exactly.
    float pixelSize;
    int distance;
    bool isUsed = false;
};

// `seed` is an index into the picture's sorted pairs, so their order must not change while groups
// are in use.
struct Group {
    int picture;
    std::size_t seed;
    int support;
};

// `support` counts only pairs that no earlier fit had claimed.
struct Guess {
    int picture;
    Homography toView;
    int support;
};

// As complex numbers, points are turned and enlarged by a single multiplication.
Complex ToComplex(cv::Point2f point)
{
    return {point.x, point.y};
}

bool IsTaken(const std::vector<Quad>& taken, cv::Point2d point)
{
    return std::ranges::any_of(taken, [&](const Quad& quad) { return Contains(quad, point); });
}

/// The squeezed frame, and how its points map back.
std::pair<cv::Mat, Homography> Render(const FramePyramid& frame, const SearchView& view)
{
    // A frame of 1920 by 1080 is shrunk to two thirds; one of 640 by 480 would need 1.73 and stops
    // at 1.5.
    const double zoom = std::min(MostEnlargement, std::sqrt(SearchArea / frame.Bounds().area()));
    const double cosine = std::cos(view.direction);
    const double sine = std::sin(view.direction);
    // Brings `direction` onto the x axis, so that the squeeze only has to divide x by the tilt.
    const Homography turn(cosine, sine, 0, -sine, cosine, 0, 0, 0, 1);
    const Homography squeeze = Scaling(zoom / view.tilt, zoom) * turn;
    const Quad corners = Apply(squeeze, CornersOf(frame.Bounds()));
    const cv::Rect bounds = cv::boundingRect(std::vector<cv::Point2f>(corners.begin(), corners.end()));
    // The turned frame may reach into negative coordinates. The shift makes the corner of its
    // bounding box the view's first pixel.
    const Homography toFrame = squeeze.inv() * Shift(bounds.x, bounds.y);
    return {frame.SampleAffine(toFrame, bounds.size(), 1 / zoom), toFrame};
}

/// For each picture, its pairs, the most alike first.
std::vector<std::vector<Pair>> PairUp(const TargetLibrary& library, const std::vector<Feature>& features)
{
    // Pictures that were not learnt keep an empty list, so the index remains the picture's number.
    std::vector<std::vector<Pair>> pairs(static_cast<std::size_t>(library.Count()));
    for (const Feature& feature : features) {
        const std::optional<TargetLibrary::Match> match = library.MatchFeature(feature);
        if (!match)
            continue;
        const Feature& known = *match->feature;
        // The known scale is a fraction of the picture's longer side, so the magnitude is the
        // length of that side in the view: 2 / 0.005 makes 400 pixels.
        const Complex similarity = std::polar(feature.scale / known.scale, feature.angle - known.angle);
        pairs[match->picture].push_back({known.position, feature.position, similarity, feature.scale, match->distance});
    }
    for (std::vector<Pair>& ofPicture : pairs)
        std::ranges::stable_sort(ofPicture, {}, &Pair::distance);
    return pairs;
}

/// Whether two pairs could belong to one view of the picture, allowing for some perspective.
bool Supports(const Pair& seed, const Pair& other)
{
    constexpr float similaritySlack = 0.45f;
    constexpr float positionSlack = 0.35f;
    // std::norm is the squared magnitude, hence the squared slack. Beside a seed of 400 with the
    // same turn, 570 passes and 600 does not.
    if (std::norm(other.similarity - seed.similarity) > similaritySlack * similaritySlack * std::norm(seed.similarity))
        return false;
    // Under perspective the enlargement changes across the picture, so the way between the two
    // pairs is judged by the mean of both.
    const Complex expected = (seed.similarity + other.similarity) / 2.0f * ToComplex(other.inPicture - seed.inPicture);
    const Complex miss = ToComplex(other.inView - seed.inView) - expected;
    // A seed supports itself, as both sides are then zero, so it counts towards the least support.
    return std::norm(miss) <= positionSlack * positionSlack * std::norm(expected);
}

std::vector<Group> FindGroups(const std::vector<std::vector<Pair>>& pairs)
{
    // With ten pictures each may try 400 seeds, with a hundred only 40. The pairs are sorted, so
    // these are the most alike.
    const std::size_t seeds =
        std::min<std::size_t>(MostSeedsOfPicture, SeedsInAll / std::max<std::size_t>(1, pairs.size()));
    std::vector<Group> groups;
    for (int picture = 0; picture < std::ssize(pairs); ++picture) {
        const std::vector<Pair>& ofPicture = pairs[picture];
        for (std::size_t seed = 0; seed < std::min(seeds, ofPicture.size()); ++seed) {
            // Support comes from all pairs of the picture, not only from those that may be seeds.
            const auto support =
                std::ranges::count_if(ofPicture, [&](const Pair& other) { return Supports(ofPicture[seed], other); });
            if (support >= LeastSupport)
                groups.push_back({picture, seed, static_cast<int>(support)});
        }
    }
    std::ranges::stable_sort(groups, std::greater(), &Group::support);
    return groups;
}

struct Points {
    std::vector<cv::Point2f> inPicture;
    std::vector<cv::Point2f> inView;
};

// Equal indices in both lists belong to one pair, as the fitting functions require.
template <typename Predicate>
Points Select(const std::vector<Pair>& pairs, Predicate isSelected)
{
    Points points;
    for (const Pair& pair : pairs) {
        if (isSelected(pair)) {
            points.inPicture.push_back(pair.inPicture);
            points.inView.push_back(pair.inView);
        }
    }
    return points;
}

bool Fits(const Pair& pair, const Homography& toView, double slack)
{
    const cv::Point2d miss = Apply(toView, pair.inPicture) - cv::Point2d(pair.inView);
    // Three pixels of the level the feature was found at, widened by `slack`.
    const double tolerance = slack * PairTolerance * pair.pixelSize;
    return miss.dot(miss) <= tolerance * tolerance;
}

/// An affine fit to the seed's supporters, grown into a perspective one as more pairs agree.
std::optional<Guess> Fit(const Group& group, std::vector<Pair>& pairs, const Quad& pictureCorners)
{
    constexpr int trials = 200;
    constexpr int growthSteps = 3;
    const Pair seed = pairs[group.seed];
    const double tolerance = PairTolerance * seed.pixelSize;
    const Points supporters = Select(pairs, [&](const Pair& pair) { return Supports(seed, pair); });
    const cv::Mat_<double> affine = cv::estimateAffine2D(
        supporters.inPicture, supporters.inView, cv::noArray(), cv::RANSAC, tolerance, trials, 0.99, 0);
    if (affine.empty())
        return std::nullopt;
    // The affine fit fills the first two rows; the third stays 0, 0, 1.
    Homography toView = Homography::eye();
    std::ranges::copy(affine, toView.val);

    for (int step = 0; step < growthSteps; ++step) {
        // Three times the usual tolerance lets in pairs that the present fit misses only for want
        // of perspective.
        const Points near = Select(pairs, [&](const Pair& pair) { return Fits(pair, toView, 3); });
        if (std::ssize(near.inView) < LeastPairsForPerspective)
            break;
        const cv::Mat fit =
            cv::findHomography(near.inPicture, near.inView, cv::RANSAC, tolerance, cv::noArray(), trials);
        // A fit that fails or turns the picture's corners inside out is dropped, and the one
        // before stays in force.
        if (fit.empty() || !IsFrontView(Apply(Homography(fit), pictureCorners)))
            break;
        toView = fit;
    }

    // Pairs are marked even if the guess is then turned down, so later groups seeded by them are
    // skipped.
    int support = 0;
    for (Pair& pair : pairs) {
        if (Fits(pair, toView, 1)) {
            support += !pair.isUsed;
            pair.isUsed = true;
        }
    }
    if (support < LeastSupport || !IsFrontView(Apply(toView, pictureCorners)))
        return std::nullopt;
    return Guess{group.picture, toView, support};
}

/// The likeliest places first.
std::vector<Guess> MakeGuesses(const TargetLibrary& library, const std::vector<Feature>& features)
{
    std::vector<std::vector<Pair>> pairs = PairUp(library, features);
    std::vector<Guess> guesses;
    int fitted = 0;
    for (const Group& group : FindGroups(pairs)) {
        // Many seeds describe the same place. Once a fit has explained a seed, its group has
        // nothing to add.
        if (pairs[group.picture][group.seed].isUsed)
            continue;
        if (const auto guess = Fit(group, pairs[group.picture], library.Template(group.picture).Corners()))
            guesses.push_back(*guess);
        // Failed fits count as well, which bounds the time spent on a frame full of chance
        // matches.
        if (++fitted == MostGroupsFitted)
            break;
    }
    std::ranges::stable_sort(guesses, std::greater(), &Guess::support);
    return guesses;
}

std::optional<Sighting> Check(const TargetLibrary& library, const FramePyramid& frame, int picture, Quad corners)
{
    // The first alignment may rest on one part of the picture only; the second then reaches the rest.
    for (const double leastAgreement : {0.0, LeastRoughAgreement}) {
        const std::optional<Alignment> rough = AlignRoughly(library.Template(picture), frame, corners);
        if (!rough || rough->agreement < leastAgreement)
            return std::nullopt;
        corners = rough->corners;
    }
    // What cards have in common finds the place as well as anything, but may name the wrong card.
    picture = library.Identify(frame, corners).value_or(picture);
    // Confirm starts from the improved corners and may still refuse, also when Identify gave no
    // clear answer and the guessed number was kept.
    const std::optional<Quad> confirmed = library.Confirm(picture, frame, corners);
    return confirmed ? std::optional<Sighting>({picture, *confirmed}) : std::nullopt;
}

} // namespace

std::vector<Sighting> SearchTargets(
    const TargetLibrary& library, const FramePyramid& frame, const SearchView& view, std::vector<Quad> taken)
{
    const std::pair<cv::Mat, Homography> rendered = Render(frame, view);
    const Homography& toFrame = rendered.second;
    // Features are found in the view, but bounds and taken places are in frame coordinates. A
    // turned frame leaves empty corners in the view, which the bounds exclude.
    const auto isFree = [&](cv::Point2f inView) {
        const cv::Point2d inFrame = Apply(toFrame, inView);
        return frame.Bounds().contains(inFrame) && !IsTaken(taken, inFrame);
    };
    const std::vector<Feature> features =
        ExtractFeatures(rendered.first, {.levelStep = 1.41, .smallestArea = 12000, .spacing = 7, .isWanted = isFree});

    std::vector<Sighting> sightings;
    int checked = 0;
    for (const Guess& guess : MakeGuesses(library, features)) {
        // Applied from right to left: picture to view, then view to frame.
        const Quad corners = Apply(toFrame * guess.toView, library.Template(guess.picture).Corners());
        // Also skips places found earlier in this loop, so two guesses for one card do not give
        // two sightings.
        if (IsTaken(taken, Centre(corners)))
            continue;
        if (const std::optional<Sighting> sighting = Check(library, frame, guess.picture, corners)) {
            sightings.push_back(*sighting);
            taken.push_back(sighting->corners);
        }
        // Guesses skipped as taken are not counted, but failed checks are.
        if (++checked == MostGuessesChecked)
            break;
    }
    return sightings;
}

} // namespace Skarn
