#include "vision/TrackingThread.h"

namespace Skarn {

TrackingThread::TrackingThread(std::vector<TargetLoader> pictures)
    : m_thread([this, pictures = std::move(pictures)](std::stop_token stop) { Run(stop, pictures); })
{
}

void TrackingThread::Submit(QImage frame, TrackingLimits limits)
{
    const std::scoped_lock lock(m_mutex);
    m_job = Job{std::move(frame), std::move(limits)};
    m_jobArrived.notify_one();
}

std::optional<TrackedFrame> TrackingThread::TakeResult()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_result, std::nullopt);
}

void TrackingThread::DropResults()
{
    const std::scoped_lock lock(m_mutex);
    m_job.reset();
    m_result.reset();
    m_isResultWanted = false;
}

void TrackingThread::Run(std::stop_token stop, const std::vector<TargetLoader>& pictures)
{
    std::shared_ptr<const TargetLibrary> library = BuildTargetLibrary(pictures, stop);
    if (!library)
        return;
    ImageTracker tracker(std::move(library), ImageTracker::Searching::InBackground);
    m_isReady = true;

    while (const std::optional<Job> job = AwaitJob(stop)) {
        TrackedFrame result{job->frame, tracker.Track(job->frame, job->limits)};
        const std::scoped_lock lock(m_mutex);
        if (m_isResultWanted)
            m_result = std::move(result);
    }
}

std::optional<TrackingThread::Job> TrackingThread::AwaitJob(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    m_jobArrived.wait(lock, stop, [this] { return m_job.has_value(); });
    if (stop.stop_requested())
        return std::nullopt;
    m_isResultWanted = true;
    return std::exchange(m_job, std::nullopt);
}

} // namespace Skarn
