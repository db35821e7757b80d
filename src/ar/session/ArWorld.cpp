/*
 * Converts target poses, which are relative to the camera, into world poses. In Show the first
 * usable target becomes the anchor: its card keeps its place and the camera is computed from it,
 * then the other cards are placed through that camera. Statuses are set last, when the poses are
 * final. DropMissing later takes the status from cards that stayed out of sight, using the times
 * Show left in m_known.
 */
#include "ar/session/ArWorld.h"

#include "engine/Time.h"

namespace Skarn {
namespace {

/// A hand passing over a card, or one shaken frame, does not count as losing it.
constexpr double GraceSeconds = 0.4;
constexpr QVector3D Up(0, 1, 0);
constexpr QVector3D SeatedPosition(0, 4, 4.4f);
constexpr float SeatedPitch = -38;

// Lays a card flat on the table: (1, 0.2, 3) becomes (1, 0, 3), and the shortest turn that brings
// its Y axis upright leaves its heading nearly as it was.
void Level(GameObject& card)
{
    card.SetPosition(card.Position() * QVector3D(1, 0, 1));
    card.SetRotation((QQuaternion::rotationTo(card.Rotation().rotatedVector(Up), Up) * card.Rotation()).normalized());
}

} // namespace

ArWorld::ArWorld(GameObject& camera)
    : m_camera(camera)
{
    ResetCamera();
}

std::set<TargetId> ArWorld::DisabledTargets() const
{
    std::set<TargetId> disabled;
    for (const auto& [id, known] : m_known) {
        // A copy whose target is null counts as disabled too.
        if (!known.target || !known.target->IsEnabled())
            disabled.insert(id);
    }
    return disabled;
}

void ArWorld::Show(const std::vector<TrackedTarget>& seen)
{
    std::vector<Known*> shown;
    for (const TrackedTarget& target : seen) {
        Known& known = Find(target.id);
        if (!known.target || !known.target->IsEnabled())
            continue;
        GameObject& card = known.target->Object();
        const TargetPose pose = InWorldUnits(target);
        const bool isAnchor = shown.empty();
        // A tracked anchor is the fixed reference and must not be moved. A new anchor is first
        // placed through the camera's present pose, so the world does not jump when the anchor
        // changes.
        if (!isAnchor || known.target->Status() != ETargetStatus::Tracked)
            Place(card, pose);
        if (isAnchor) {
            // Levelling comes first, since the camera is derived from the card's final pose.
            Level(card);
            MoveCamera(card, pose);
        }
        shown.push_back(&known);
    }

    // A card that takes another's place must find that one gone.
    const bool isAnyNew = std::ranges::any_of(
        shown, [](const Known* known) { return known->target->Status() != ETargetStatus::Tracked; });
    for (auto& [id, known] : m_known) {
        known.isInLastFrame = std::ranges::count(shown, &known) > 0;
        // While no new card appears, an unseen one keeps its status until DropMissing gives it up.
        if (known.isInLastFrame)
            known.lastSeen = Time::Now();
        else if (isAnyNew && known.target)
            known.target->SetStatus(ETargetStatus::NoPose);
    }
    for (const Known* known : shown)
        known->target->SetStatus(ETargetStatus::Tracked);
}

void ArWorld::DropMissing()
{
    for (const auto& [id, known] : m_known) {
        // After 0.3 seconds unseen a card is kept, after 0.5 it is dropped; a disabled one gets no
        // grace.
        const bool isMissing = !known.isInLastFrame && Time::Now() - known.lastSeen > GraceSeconds;
        if (known.target && (isMissing || !known.target->IsEnabled()))
            known.target->SetStatus(ETargetStatus::NoPose);
    }
}

void ArWorld::DropAll()
{
    for (const auto& [id, known] : m_known) {
        if (known.target)
            known.target->SetStatus(ETargetStatus::NoPose);
    }
}

void ArWorld::ResetCamera()
{
    m_camera.SetPosition(SeatedPosition);
    m_camera.SetRotation(QQuaternion::fromAxisAndAngle(1, 0, 0, SeatedPitch));
}

ArWorld::Known& ArWorld::Find(TargetId id)
{
    // The factory is asked once per id. A null answer is stored as well, so an unwanted copy is
    // not requested again. The picture number is an index into m_pictures, so their order must not
    // change.
    if (!m_known.contains(id))
        m_known[id].target = m_pictures[id.picture].findTarget(id.copy);
    return m_known[id];
}

TargetPose ArWorld::InWorldUnits(const TrackedTarget& target) const
{
    // Positions are scaled by the print's width: 3 at a width of 1.4 becomes 4.2 world units.
    return {target.pose.position * m_pictures[target.id.picture].width, target.pose.rotation};
}

void ArWorld::Place(GameObject& card, const TargetPose& pose) const
{
    card.SetPosition(m_camera.Position() + m_camera.Rotation().rotatedVector(pose.position));
    card.SetRotation(m_camera.Rotation() * pose.rotation);
}

void ArWorld::MoveCamera(const GameObject& card, const TargetPose& pose)
{
    // This is Place solved for the camera. The rotation must be set first, because the position is
    // computed with it. With an unturned card at the origin and a pose of (0, 0, -5), the camera
    // lands at (0, 0, 5).
    m_camera.SetRotation((card.Rotation() * pose.rotation.inverted()).normalized());
    m_camera.SetPosition(card.Position() - m_camera.Rotation().rotatedVector(pose.position));
}

} // namespace Skarn
