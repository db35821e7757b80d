/*
 * Follows known pictures from frame to frame and looks for new ones. Each frame is turned grey and
 * made into a pyramid; followed targets are confirmed near their predicted place, and then a
 * search, in line or on another thread, covers one view of the schedule. Its sightings are
 * confirmed against the current frame before they join m_followed. At most one search is under
 * way, and the list of followed targets is touched only by the thread that calls Track.
 */
#include "vision/ImageTracker.h"

#include "vision/GreyImage.h"
#include "vision/tracking/TargetSearch.h"

#include <future>
#include <map>

namespace Skarn {
namespace {

/// Movements of the corners below this many pixels are mostly noise, and are smoothed the more the smaller they are.
constexpr double NoiseReach = 1.5;
// Even the smallest movement closes this share of the gap, so the shown corners keep creeping to
// the measured ones and do not stick.
constexpr double LeastResponse = 0.15;

// The corners and previousCorners are the last two confirmed places, unsmoothed, and predict the
// next one. The shownCorners lag behind to hide jitter and are used only for the result.
struct Followed {
    TargetId id;
    Quad corners;
    Quad previousCorners;
    Quad shownCorners;
};

// A share of 0 gives the first quad and 1 the second; above 1 it runs past the second, which
// Follow uses to predict.
Quad Blend(const Quad& from, const Quad& to, double share)
{
    Quad result;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = from[i] + (to[i] - from[i]) * share;
    return result;
}

double MeanDistance(const Quad& first, const Quad& second)
{
    double sum = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        sum += cv::norm(first[i] - second[i]);
    return sum / static_cast<double>(first.size());
}

} // namespace

class ImageTracker::State {
public:
    State(std::shared_ptr<const TargetLibrary> library, Searching searching)
        : m_library(std::move(library))
        , m_searching(searching)
    {
    }

    std::vector<TrackedTarget> Track(const QImage& image, const TrackingLimits& limits)
    {
        const cv::Mat grey = ToGrey(image);
        // A frame without a picture leaves the followed targets as they were, so tracking resumes
        // with the next one.
        if (grey.empty())
            return {};
        const FramePyramid frame(grey);

        std::erase_if(m_followed, [&](const Followed& target) { return limits.disabled.contains(target.id); });
        // New targets are appended, so a lowered limit drops the latest ones first. The test for
        // an empty list ends the loop even if the limit is negative.
        while (!m_followed.empty() && std::ssize(m_followed) > limits.maxTargets)
            m_followed.pop_back();
        // Following comes first: the search needs the current places to leave out and the number
        // of targets still held.
        FollowAll(frame);
        Search(frame, limits);

        std::vector<TrackedTarget> result;
        for (const Followed& target : m_followed)
            result.push_back(Describe(target, image.size()));
        return result;
    }

private:
    void FollowAll(const FramePyramid& frame)
    {
        std::vector<Followed> kept;
        for (Followed& target : m_followed) {
            // When two targets land on the same spot, the one earlier in the list stays and the
            // later one is dropped.
            if (Follow(target, frame) && !IsTaken(target.corners, kept))
                kept.push_back(target);
            else
                m_schedule.RetryLastSuccess();
            // Also written for a lost target, whose corners are still the last confirmed ones as a
            // failed Follow changes nothing. FreeCopy later uses them to give it the same
            // identity.
            m_lastSeen[target.id] = target.corners;
        }
        m_followed = std::move(kept);
    }

    bool Follow(Followed& target, const FramePyramid& frame) const
    {
        // Assumes steady motion: a corner that went from 10 to 14 is expected at 18.
        std::optional<Quad> corners =
            m_library->Confirm(target.id.picture, frame, Blend(target.previousCorners, target.corners, 2));
        // The target may have stopped suddenly, so its last place is tried as well. After a
        // movement of 1.5 pixels or less the prediction is too close to that place for a second
        // try to be worthwhile.
        if (!corners && MeanDistance(target.previousCorners, target.corners) > NoiseReach)
            corners = m_library->Confirm(target.id.picture, frame, target.corners);
        if (!corners)
            return false;

        target.previousCorners = std::exchange(target.corners, *corners);
        const double movement = MeanDistance(target.shownCorners, *corners) / NoiseReach;
        // A mean movement of 0.3 pixels gives a share of 0.2, and 0.03 gives 0.02, raised to 0.15.
        // From 1.5 pixels on the share is 1, so fast motion is shown without lag.
        target.shownCorners = Blend(target.shownCorners, *corners, std::clamp(movement, LeastResponse, 1.0));
        return true;
    }

    void Search(const FramePyramid& frame, const TrackingLimits& limits)
    {
        // Waiting for zero seconds only polls, so a frame is never held up by the search. Taking
        // the result with get() makes the future invalid, which lets the next search start in this
        // same call.
        if (m_search.valid() && m_search.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Adopt(m_search.get(), frame, limits);
        if (m_search.valid() || std::ssize(m_followed) >= limits.maxTargets)
            return;

        std::vector<Quad> taken;
        for (const Followed& target : m_followed)
            taken.push_back(target.corners);
        // Everything is captured by value because the task may outlive this call, while m_followed
        // goes on changing. The shared pointer keeps the library alive for it.
        const auto search = [library = m_library, frame, view = m_schedule.Next(), taken] {
            return SearchTargets(*library, frame, view, taken);
        };
        if (m_searching == Searching::InLine)
            Adopt(search(), frame, limits);
        else
            m_search = std::async(std::launch::async, search);
    }

    void Adopt(const std::vector<Sighting>& sightings, const FramePyramid& frame, const TrackingLimits& limits)
    {
        for (const Sighting& sighting : sightings) {
            // The limits are those of the current frame, so a target disabled while the search ran
            // is not adopted. There is no id when every copy is followed or disabled.
            const std::optional<TargetId> id = FreeCopy(sighting, limits);
            if (!id || std::ssize(m_followed) >= limits.maxTargets)
                continue;
            // The search saw an older frame.
            const std::optional<Quad> corners = m_library->Confirm(sighting.picture, frame, sighting.corners);
            // The check includes targets adopted earlier in this loop, so two sightings of one
            // place yield one target.
            if (!corners || IsTaken(*corners, m_followed))
                continue;
            // Equal corners mean no speed yet, so the first prediction is the place itself, and
            // nothing is smoothed.
            m_followed.push_back({*id, *corners, *corners, *corners});
            m_schedule.NoteSuccess();
        }
    }

    /// Of the copies that are not followed, the one last seen nearest; so two copies keep their identities.
    std::optional<TargetId> FreeCopy(const Sighting& sighting, const TrackingLimits& limits) const
    {
        std::optional<TargetId> nearest;
        double nearestDistance = 0;
        for (TargetId id{sighting.picture, 0}; id.copy < TargetId::CopiesOfEachPicture; ++id.copy) {
            if (limits.disabled.contains(id) || std::ranges::count(m_followed, id, &Followed::id) > 0)
                continue;
            const auto seen = m_lastSeen.find(id);
            // A copy never seen counts as infinitely far: if copy 0 is new and copy 1 was last
            // seen 40 pixels away, copy 1 is chosen. Among copies never seen the lowest number
            // wins, since the comparison is strict.
            const double distance = seen == m_lastSeen.end() ? HUGE_VAL : MeanDistance(seen->second, sighting.corners);
            if (!nearest || distance < nearestDistance) {
                nearest = id;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    static bool IsTaken(const Quad& corners, const std::vector<Followed>& targets)
    {
        // Compares places only, whatever the picture: two different pictures cannot be followed on
        // the same spot.
        return std::ranges::any_of(
            targets, [&](const Followed& target) { return Contains(target.corners, Centre(corners)); });
    }

    TrackedTarget Describe(const Followed& target, QSize frameSize) const
    {
        TargetCorners corners;
        std::ranges::transform(
            target.shownCorners, corners.begin(), [](cv::Point2d corner) { return QPointF(corner.x, corner.y); });
        const double heightOverWidth = 1 / m_library->Template(target.id.picture).Extent().aspectRatio();
        return {target.id, corners, PoseFromCorners(corners, heightOverWidth, frameSize)};
    }

    std::shared_ptr<const TargetLibrary> m_library;
    Searching m_searching;
    std::vector<Followed> m_followed;
    std::map<TargetId, Quad> m_lastSeen;
    SearchSchedule m_schedule;
    // A future from std::async waits for its task when destroyed, so destroying the tracker can
    // block until the running search ends. Being the last member, it is destroyed first, before
    // the state around it.
    std::future<std::vector<Sighting>> m_search;
};

ImageTracker::ImageTracker(std::shared_ptr<const TargetLibrary> library, Searching searching)
    : m_state(std::make_unique<State>(std::move(library), searching))
{
}

// Defined here because deleting State needs its full definition, which only this file has.
ImageTracker::~ImageTracker() = default;

int ImageTracker::FramesToSearchEverywhere()
{
    return SearchSchedule::Length();
}

std::vector<TrackedTarget> ImageTracker::Track(const QImage& frame, const TrackingLimits& limits)
{
    return m_state->Track(frame, limits);
}

} // namespace Skarn
