#pragma once

#include "vision/tracking/DescriptorIndex.h"
#include "vision/tracking/Fingerprint.h"
#include "vision/tracking/TargetTemplate.h"

namespace Skarn {

/// All that is known about one picture.
struct LearntPicture {
    /// `featureArea` is how many pixels the largest size has at which features are taken; `load` gives `grey` again.
    LearntPicture(const cv::Mat& grey, double featureArea, TargetTemplate::Loader load);

    TargetTemplate shape;
    Fingerprint fingerprint;
    /// In the template's coordinates. The library takes them over into its one list of all features.
    std::vector<Feature> features;
};

/// The pictures that a tracker knows. Never changes, so any number of threads may use it.
class TargetLibrary {
public:
    struct Match {
        int picture;
        const Feature* feature;
        int distance;
    };

    /// A null entry keeps its number but is never found.
    explicit TargetLibrary(std::vector<std::unique_ptr<LearntPicture>> pictures);

    int Count() const { return static_cast<int>(m_pictures.size()); }
    const TargetTemplate& Template(int picture) const { return m_pictures[picture]->shape; }

    std::optional<Match> MatchFeature(const Feature& feature) const;
    /// The picture that what lies within these corners resembles clearly more than any other.
    std::optional<int> Identify(const FramePyramid& frame, const Quad& corners) const;
    /// The exact corners, if this picture and no other lies near the guess.
    std::optional<Quad> Confirm(int picture, const FramePyramid& frame, const Quad& guess) const;

private:
    std::vector<std::unique_ptr<LearntPicture>> m_pictures;
    /// Picture after picture; `m_firstFeature` has where each picture's begin, and the end.
    std::vector<Feature> m_features;
    std::vector<int> m_firstFeature;
    DescriptorIndex m_index;
};

} // namespace Skarn
