#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Skarn {

enum class ETargetStatus { NoPose, Limited, Tracked, ExtendedTracked };

/// One printed copy of a picture. While it is tracked its object lies where the print does, with Y out of the paper
/// and Z towards its bottom edge; afterwards it stays there. The tracker passes over a disabled one.
class ArImageTarget final : public Component {
public:
    ETargetStatus Status() const { return m_status; }
    void SetStatus(ETargetStatus status);

    /// Takes this target out of tracking for a moment, so that its card can be found as another one.
    void SetNotTrackStatus();

    Event<> OnStatusChanged;

private:
    Routine StartTrackingDelay();

    ETargetStatus m_status = ETargetStatus::NoPose;
};

/// Reports when the image target on its object enters and leaves the tracked status.
class TrackableEventHandler : public Component {
protected:
    void Start() override;
    virtual void OnTrackingFound() { }
    virtual void OnTrackingLost() { }

private:
    void FollowStatus();

    Weak<ArImageTarget> m_target;
    bool m_isFound = false;
};

} // namespace Skarn
