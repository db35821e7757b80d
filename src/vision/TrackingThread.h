#pragma once

#include "vision/ImageTracker.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Skarn {

/// A frame together with what was seen in it, so that models and picture are drawn from the same moment.
struct TrackedFrame {
    QImage image;
    std::vector<TrackedTarget> targets;
};

/// Runs an image tracker on a thread of its own, from learning the pictures on. No call waits for it.
class TrackingThread {
public:
    explicit TrackingThread(std::vector<TargetLoader> pictures);

    /// False while the pictures are being learnt.
    bool IsReady() const { return m_isReady; }
    /// Replaces the frame that is still waiting, if any.
    void Submit(QImage frame, TrackingLimits limits);
    /// The newest result, once.
    std::optional<TrackedFrame> TakeResult();
    /// Nothing that has been submitted so far gives a result any more.
    void DropResults();

private:
    struct Job {
        QImage frame;
        TrackingLimits limits;
    };

    void Run(std::stop_token stop, const std::vector<TargetLoader>& pictures);
    std::optional<Job> AwaitJob(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_jobArrived;
    std::optional<Job> m_job;
    std::optional<TrackedFrame> m_result;
    bool m_isResultWanted = false;
    std::atomic<bool> m_isReady = false;
    std::jthread m_thread;
};

} // namespace Skarn
