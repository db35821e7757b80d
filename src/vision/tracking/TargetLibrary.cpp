/*
 * Learns pictures from their loaders and tells which of them a feature or a region of a frame
 * shows. BuildTargetLibrary makes the LearntPicture entries on several threads and gives them to
 * TargetLibrary, which moves their features into one list with one index. MatchFeature asks that
 * index, Identify compares fingerprints, and Confirm aligns a template in two stages before it
 * asks Identify to agree. A picture's number is its place in the list of loaders, even where
 * others were left out.
 */
#include "vision/tracking/TargetLibrary.h"

#include "vision/GreyImage.h"
#include "vision/ImageTracker.h"
#include "vision/tracking/TemplateAlignment.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace Skarn {
namespace {

/// The pictures share this many pixels for their features, which bounds the cost of a search. More detail only
/// helps when a small part of a picture fills the frame.
constexpr double SharedFeatureArea = 4'500'000;
constexpr double LargestFeatureArea = 700'000;
constexpr double SmallestFeatureArea = 45'000;
/// Following looks closer than searching does.
constexpr double TemplateOverFeatureArea = 4;
constexpr int LeastPictureSide = 16;
constexpr unsigned MostLearningThreads = 4;

constexpr int MaxDescriptorDistance = 60;
constexpr double LeastAgreement = 0.45;
constexpr double LeastMiddleAgreement = 0.35;
constexpr int LeastFoundPatches = 14;

cv::Mat WithAtMost(const cv::Mat& grey, double pixels)
{
    // The factor applies to each side, hence the root: four times too many pixels halve both
    // sides.
    const double area = grey.size().area();
    return area > pixels ? Resized(grey, std::sqrt(pixels / area)) : grey;
}

} // namespace

std::shared_ptr<const TargetLibrary> BuildTargetLibrary(const std::vector<TargetLoader>& pictures, std::stop_token stop)
{
    // Up to six pictures get the largest area each, and from a hundred on each gets the smallest.
    // The inner maximum keeps an empty list from dividing by zero.
    const double featureArea = std::clamp(SharedFeatureArea / std::max(1.0, static_cast<double>(pictures.size())),
        SmallestFeatureArea, LargestFeatureArea);
    // Has its full size from the start, so each thread writes only to elements of its own and
    // needs no lock.
    std::vector<std::unique_ptr<LearntPicture>> learnt(pictures.size());
    std::atomic<std::size_t> next = 0;
    const auto learn = [&] {
        // The counter hands out every index once. A stop is noticed between pictures, so one
        // already begun is still finished.
        for (std::size_t i = next++; i < pictures.size() && !stop.stop_requested(); i = next++) {
            const cv::Mat grey = ToGrey(pictures[i]());
            if (std::min(grey.cols, grey.rows) < LeastPictureSide)
                continue;
            const double templateArea = featureArea * TemplateOverFeatureArea;
            // The loader shrinks to the same limit, so that a picture loaded again has the size it
            // was learnt at. It holds a copy of the load function, as it may outlive the list of
            // pictures.
            learnt[i] = std::make_unique<LearntPicture>(WithAtMost(grey, templateArea), featureArea,
                [load = pictures[i], templateArea] { return WithAtMost(ToGrey(load()), templateArea); });
        }
    };

    std::vector<std::jthread> helpers;
    // Counts from 1 because the calling thread learns too: 8 hardware threads give 3 helpers, and
    // an unknown number, reported as 0, gives none.
    for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency() / 2, MostLearningThreads); ++i)
        helpers.emplace_back(learn);
    learn();
    // Destroying the threads joins them, which must happen before the results are moved away.
    helpers.clear();
    return stop.stop_requested() ? nullptr : std::make_shared<const TargetLibrary>(std::move(learnt));
}

LearntPicture::LearntPicture(const cv::Mat& grey, double featureArea, TargetTemplate::Loader load)
    : shape(grey.size(), std::move(load))
    , fingerprint(Fingerprint::OfPicture(grey))
{
    // A tiny picture is enlarged, as the camera may well show it larger than its file.
    const double area = grey.size().area();
    // A picture of 100 by 100 pixels is enlarged by the root of 4.5 to about 212 by 212.
    const cv::Mat image = Resized(grey, std::sqrt(std::clamp(area, SmallestFeatureArea, featureArea) / area));
    features = ExtractFeatures(image, {.levelStep = 1.19, .smallestArea = 4500, .spacing = 5, .isWanted = {}});
    const auto longerSide = static_cast<float>(std::max(image.cols, image.rows));
    for (Feature& feature : features) {
        // Makes the longer side 1, so that positions do not depend on the size the features were
        // taken at.
        feature.position /= longerSide;
        feature.scale /= longerSide;
    }
}

TargetLibrary::TargetLibrary(std::vector<std::unique_ptr<LearntPicture>> pictures)
    : m_pictures(std::move(pictures))
{
    std::size_t count = 0;
    for (const std::unique_ptr<LearntPicture>& picture : m_pictures)
        count += picture ? picture->features.size() : 0;
    m_features.reserve(count);
    m_firstFeature.reserve(m_pictures.size() + 1);
    for (const std::unique_ptr<LearntPicture>& picture : m_pictures) {
        m_firstFeature.push_back(static_cast<int>(m_features.size()));
        if (picture) {
            m_features.insert(m_features.end(), picture->features.begin(), picture->features.end());
            // Swapping with an empty vector gives the memory back, which clearing would not.
            std::vector<Feature>().swap(picture->features);
        }
    }
    // Pictures with 5, 0 and 4 features give 0, 5, 5, 9. Feature 5 then belongs to picture 2, as
    // the last start not beyond it is the third.
    m_firstFeature.push_back(static_cast<int>(m_features.size()));
    m_index = DescriptorIndex(m_features);
}

std::optional<TargetLibrary::Match> TargetLibrary::MatchFeature(const Feature& feature) const
{
    const std::optional<DescriptorIndex::Neighbour> nearest =
        m_index.Nearest(feature.descriptor, MaxDescriptorDistance);
    if (!nearest)
        return std::nullopt;
    // Pictures without features begin where the next one does, so this is the picture that holds the feature.
    const auto picture = std::ranges::upper_bound(m_firstFeature, nearest->index) - m_firstFeature.begin() - 1;
    return Match{static_cast<int>(picture), &m_features[nearest->index], nearest->distance};
}

std::optional<int> TargetLibrary::Identify(const FramePyramid& frame, const Quad& corners) const
{
    struct Candidate {
        int picture;
        Fingerprint::Likeness likeness;
        float total;
    };
    const Fingerprint seen = Fingerprint::InFrame(frame, corners);
    std::vector<Candidate> candidates;
    for (int picture = 0; picture < Count(); ++picture) {
        if (!m_pictures[picture])
            continue;
        const Fingerprint::Likeness likeness = seen.Compare(m_pictures[picture]->fingerprint);
        candidates.push_back({picture, likeness, std::reduce(likeness.begin(), likeness.end())});
    }

    const Candidate& best = *std::ranges::max_element(candidates, {}, &Candidate::total);
    // The best total alone is not enough: it must beat each rival singly, and one close rival
    // leaves the answer open.
    const bool isClear = std::ranges::all_of(candidates,
        [&](const Candidate& rival) { return &rival == &best || Fingerprint::Beats(best.likeness, rival.likeness); });
    return isClear ? std::optional(best.picture) : std::nullopt;
}

// `picture` must be the number of an entry that is not null, since its template is used at once.
std::optional<Quad> TargetLibrary::Confirm(int picture, const FramePyramid& frame, const Quad& guess) const
{
    const std::optional<Alignment> rough = AlignRoughly(Template(picture), frame, guess);
    const std::optional<Alignment> fine = rough ? AlignFinely(Template(picture), frame, rough->corners) : std::nullopt;
    // Identify comes last, so it runs only for an alignment that passed the limits. An empty
    // answer differs from every number, so an unclear picture is turned down too.
    if (!fine || fine->agreement < LeastAgreement || fine->middleAgreement < LeastMiddleAgreement
        || fine->foundPatches < LeastFoundPatches || Identify(frame, fine->corners) != picture)
        return std::nullopt;
    return fine->corners;
}

} // namespace Skarn
