/*
 * Status changes travel from SetStatus through OnStatusChanged to FollowStatus, which reduces the
 * four statuses to found or lost and calls the matching hook of the derived handler.
 */
#include "ar/session/ArImageTarget.h"

#include "ar/session/ArManager.h"

namespace Skarn {
namespace {

constexpr float PauseSeconds = 0.05f;

} // namespace

void ArImageTarget::SetStatus(ETargetStatus status)
{
    if (std::exchange(m_status, status) != status)
        OnStatusChanged.Raise();
}

void ArImageTarget::SetNotTrackStatus()
{
    SetEnabled(false);
    ArManager::Instance()->SetMaxSimultaneousImageTargets(1);
    StartRoutine(StartTrackingDelay());
}

Routine ArImageTarget::StartTrackingDelay()
{
    co_await WaitSeconds(PauseSeconds);
    SetEnabled(true);
    // The second target is admitted again only after a frame has ended with this one enabled.
    co_await EndOfFrame();
    ArManager::Instance()->SetMaxSimultaneousImageTargets(2);
}

void TrackableEventHandler::Start()
{
    m_target = Object().GetComponent<ArImageTarget>();
    m_target->OnStatusChanged.Add(this, &TrackableEventHandler::FollowStatus);
    // The target may have become Tracked before this subscription, so its status is read once
    // here.
    FollowStatus();
}

void TrackableEventHandler::FollowStatus()
{
    const bool isFound = m_target->Status() == ETargetStatus::Tracked;
    // Going from NoPose to Limited, for example, leaves this false and calls neither hook.
    if (std::exchange(m_isFound, isFound) == isFound)
        return;
    if (isFound)
        OnTrackingFound();
    else
        OnTrackingLost();
}

} // namespace Skarn
