#pragma once

#include "ar/session/ArImageTarget.h"
#include "vision/ImageTracker.h"

#include <map>

namespace Skarn {

/// A printed picture for the tracker to look for.
struct ArPicture {
    /// An asset key such as "cards/flyer".
    std::string key;
    /// The print's width in world units.
    float width;
    /// Gives the target of a copy when that is first seen. It may give null for a copy that is not wanted.
    std::function<ArImageTarget*(int copy)> findTarget;
};

/// Turns what the tracker sees into places in the world. The card followed longest stands still and the camera moves
/// around it, so the table is level at Y = 0, and whatever has no card of its own stays on it.
class ArWorld {
public:
    explicit ArWorld(GameObject& camera);

    void AddPicture(ArPicture picture) { m_pictures.push_back(std::move(picture)); }
    const std::vector<ArPicture>& Pictures() const { return m_pictures; }
    std::set<TargetId> DisabledTargets() const;

    /// Takes the targets of one frame, the longest followed first.
    void Show(const std::vector<TrackedTarget>& seen);
    /// Gives up targets that are disabled or have not been seen for a while.
    void DropMissing();
    void DropAll();
    /// Puts the camera where a seated player holds it.
    void ResetCamera();

private:
    struct Known {
        Weak<ArImageTarget> target;
        double lastSeen = 0;
        bool isInLastFrame = false;
    };

    Known& Find(TargetId id);
    TargetPose InWorldUnits(const TrackedTarget& target) const;
    void Place(GameObject& card, const TargetPose& pose) const;
    void MoveCamera(const GameObject& card, const TargetPose& pose);

    GameObject& m_camera;
    std::vector<ArPicture> m_pictures;
    std::map<TargetId, Known> m_known;
};

} // namespace Skarn
