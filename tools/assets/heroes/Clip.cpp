/*
 * Samples a figure's motions into clips of joint poses, and bends the figure's mesh into one such
 * pose. `MakeClips` looks up the motion behind each clip name, `FrameTimes` picks the moments to
 * sample, and `Sample` turns the motion's channels into a rotation for each joint before `Reach`
 * replaces those of the arms. `PoseFigure` goes the other way, from a frame to a mesh. A frame
 * holds its joints in the skeleton's order, so index i means the same joint in both.
 */
#include "heroes/Clip.h"

#include <algorithm>
#include <set>

namespace Skarn {
namespace {

constexpr float ActionFrameRate = 30;
constexpr float IdleFrameRate = 10;
// An idle gets one sway for every started 3.3 seconds, see `Sample`.
constexpr float LongestSwaySeconds = 3.3f;
/// Capes, tails and wings answer to how far the body has moved in this time.
constexpr float TrailSeconds = 0.14f;
constexpr float FullTrailDistance = 60;
constexpr float Percent = 0.01f;

// A channel that the pose lacks counts as zero, so a motion names just what it moves.
QVector3D Channel(const Pose& pose, const std::string& name)
{
    const auto found = pose.find(name);
    return found == pose.end() ? QVector3D() : found->second;
}

/// Motions are written for the left side; the right side does their mirror image.
QQuaternion Rotation(const Joint& joint, QVector3D degrees)
{
    // A reflection in x keeps the turn about x and reverses the other two: (10, 20, 30) becomes
    // (10, -20, -30).
    return QQuaternion::fromEulerAngles(joint.isMirrored ? degrees * QVector3D(1, -1, -1) : degrees);
}

/// Bends an arm so that its hand is at `reach`, in percent of the arm's length from the shoulder. The hand keeps
/// its angle to the chest, so that a motion aims the weapon directly.
void Reach(const Skeleton& skeleton, const std::string& side, const Pose& pose, Frame& frame)
{
    const auto arm = skeleton.Find("arm" + side);
    const auto forearm = skeleton.Find("forearm" + side);
    const auto hand = skeleton.Find("hand" + side);
    if (!arm || !forearm || !hand)
        return;

    // From here on the arm's length is 1 and the shoulder is the origin.
    const QVector3D mirror(skeleton.Joints()[*arm].isMirrored ? -1 : 1, 1, 1);
    QVector3D target = Channel(pose, "reach" + side) * mirror * Percent;
    // A target beyond the arm's length is pulled back to it: 150 percent gives a straight arm, not
    // a longer one.
    target /= std::max(1.f, target.length());
    const QVector3D along = target.normalized();
    const QVector3D elbowward = QVector3D(0.7f, -0.5f, -0.6f) * mirror;
    // The part of `elbowward` at right angles to the reach, so that the elbow bends outward, down
    // and back.
    const QVector3D across = (elbowward - along * QVector3D::dotProduct(elbowward, along)).normalized();
    // Both halves of the arm are 1/2 long. For a target 0.6 away the elbow lies 0.3 along and
    // sqrt(1 - 0.36) / 2 = 0.4 across, which is 0.5 from the shoulder and from the hand.
    const QVector3D elbow = target / 2 + across * std::sqrt(std::max(0.f, 1 - target.lengthSquared())) / 2;

    // An unturned arm hangs straight down.
    const QQuaternion upper = QQuaternion::rotationTo({0, -1, 0}, elbow);
    const QQuaternion lower = QQuaternion::rotationTo(elbow, target - elbow) * upper;
    frame.joints[*arm].rotation = upper;
    // `upper` and `lower` are relative to the chest, but a joint's rotation is relative to its
    // parent, so the parent's turn is taken out again.
    frame.joints[*forearm].rotation = upper.inverted() * lower;
    frame.joints[*hand].rotation = lower.inverted() * frame.joints[*hand].rotation;
}

Frame Sample(const Figure& figure, const Motion& motion, float time, bool isIdle)
{
    const Pose pose = motion.At(time);
    const QVector3D move = Channel(pose, "move");
    const float speed = (move - Channel(motion.At(time - TrailSeconds), "move")).length() / FullTrailDistance;
    // The last term fades the trail to 0 at the motion's end, however fast the body still moves.
    const float trail = std::min({speed, 1.f, (motion.Duration() - time) / TrailSeconds});
    // A whole number of sways makes an idle end as it began: 7 seconds get ceil(7 / 3.3) = 3.
    const float sways = std::ceil(motion.Duration() / LongestSwaySeconds);
    const float sway = isIdle ? std::sin(2 * std::numbers::pi_v<float> * sways * time / motion.Duration()) : 0;

    Frame frame{time, {}};
    for (const Joint& joint : figure.Bones().Joints()) {
        const Statement& declaration = joint.declaration;
        // A joint named differently from its declaration's subject adds the subject's channel to
        // its own, so one channel can drive several joints.
        const QVector3D driven = Channel(pose, declaration.Word("follows", joint.name))
            + (joint.name == declaration.subject ? QVector3D() : Channel(pose, declaration.subject));
        const QVector3D degrees = declaration.Vector("turn") + driven * declaration.Number("gain", 1)
            + declaration.Vector("sway") * sway + declaration.Vector("trail") * trail;
        frame.joints.push_back({joint.offset, Rotation(joint, degrees)});
    }

    // A giant jumps higher, but its enemy is no farther away.
    JointPose& root = frame.joints.front();
    root.translation += move * QVector3D(1, figure.Scale(), 1) * KitUnit;
    // Keeps the volume: a squash of 20 gives a height of 0.8 and a width and depth of 1.118. The
    // squash must stay below 100.
    const float stretch = 1 - Channel(pose, "squash").y() * Percent;
    root.scale = {1 / std::sqrt(stretch), stretch, 1 / std::sqrt(stretch)};

    // Comes after the loop, because it reads the hand's finished rotation and overwrites the
    // arm's.
    Reach(figure.Bones(), "L", pose, frame);
    Reach(figure.Bones(), "R", pose, frame);
    return frame;
}

std::set<float> FrameTimes(const Motion& motion, float frameRate)
{
    // The hit and the end get exact frames; the set sorts the times and drops duplicates.
    std::set<float> times{motion.HitTime(), motion.Duration()};
    for (int frame = 0; float(frame) < motion.Duration() * frameRate; ++frame) {
        const float time = float(frame) / frameRate;
        // Leaves out grid times that nearly coincide with those two. At 30 frames per second the
        // limit is 0.01 s, so a hit at 0.405 replaces the frame at 0.4.
        if (std::min(std::abs(time - motion.HitTime()), motion.Duration() - time) > 0.3f / frameRate)
            times.insert(time);
    }
    return times;
}

} // namespace

std::vector<Clip> MakeClips(const Kit& kit, const Figure& figure)
{
    std::vector<Clip> clips;
    if (figure.Trait("style").empty())
        return clips;

    const Block& style = kit.Find("style", figure.Trait("style"));
    for (const std::string name : {"idle", "attack1", "attack2", "attack3", "skill", "death"}) {
        // The figure's own trait goes before the style's word; without either, the clip is left
        // out.
        const std::string motionName = figure.Trait(name).empty() ? style.head.Word(name) : figure.Trait(name);
        if (motionName.empty())
            continue;
        Clip clip{name, Motion(kit.Find("motion", motionName), style), {}};
        const bool isIdle = name == "idle";
        for (float time : FrameTimes(clip.motion, isIdle ? IdleFrameRate : ActionFrameRate))
            clip.frames.push_back(Sample(figure, clip.motion, time, isIdle));
        clips.push_back(std::move(clip));
    }
    return clips;
}

Mesh PoseFigure(const Figure& figure, const Frame& frame)
{
    const std::vector<Joint>& joints = figure.Bones().Joints();
    std::vector<QMatrix4x4> transforms;
    for (size_t i = 0; i < joints.size(); ++i) {
        // Relies on parents standing before their children in the list.
        QMatrix4x4 transform = joints[i].parent < 0 ? QMatrix4x4() : transforms[joints[i].parent];
        transform.translate(frame.joints[i].translation);
        transform.rotate(frame.joints[i].rotation);
        transform.scale(frame.joints[i].scale);
        transforms.push_back(transform);
    }
    // Moves bind pose vertices to the joint's origin before the joint turns them. It needs its own
    // loop, as children build on transforms without this shift.
    for (size_t i = 0; i < joints.size(); ++i)
        transforms[i].translate(-joints[i].position);
    return figure.Skin().Posed(transforms);
}

} // namespace Skarn
