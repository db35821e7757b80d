#pragma once

#include "vision/TargetPose.h"

#include <QImage>

#include <functional>
#include <memory>
#include <set>
#include <stop_token>
#include <vector>

namespace Skarn {

class TargetLibrary;

/// Loads one of the pictures to look for, on any thread: when the pictures are learnt, and once more when this one
/// first comes before the camera, so that it need not be kept meanwhile. A null picture is never found.
using TargetLoader = std::function<QImage()>;

/// Learns the pictures, which takes a second or two for a whole deck. Null when stopped.
std::shared_ptr<const TargetLibrary> BuildTargetLibrary(
    const std::vector<TargetLoader>& pictures, std::stop_token stop = {});

/// One printed copy of a picture.
struct TargetId {
    static constexpr int CopiesOfEachPicture = 2;

    int picture = 0;
    int copy = 0;

    auto operator<=>(const TargetId&) const = default;
};

struct TrackedTarget {
    TargetId id;
    TargetCorners corners;
    TargetPose pose;
};

struct TrackingLimits {
    int maxTargets = 1;
    std::set<TargetId> disabled;
};

/// Finds known pictures in a stream of frames and follows them from each frame to the next.
class ImageTracker {
public:
    /// Searching costs ten times as much as following. In line, results repeat exactly but Track() waits for it.
    enum class Searching { InBackground, InLine };

    ImageTracker(std::shared_ptr<const TargetLibrary> library, Searching searching);
    ~ImageTracker();

    /// Searching in line, this many showings of one frame find whatever can be found in it.
    static int FramesToSearchEverywhere();

    /// The targets seen in this frame, the longest followed first.
    std::vector<TrackedTarget> Track(const QImage& frame, const TrackingLimits& limits = {});

private:
    class State;
    std::unique_ptr<State> m_state;
};

} // namespace Skarn
