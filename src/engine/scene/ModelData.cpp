/*
 * Turns animation into matrices: a clip is sampled into a pose, poses may be blended, and a pose
 * becomes one matrix for each node. Poses are indexed by node, so one given to Sample or
 * NodeMatrices must cover the nodes that they touch.
 */
#include "engine/scene/ModelData.h"

#include <algorithm>

namespace Skarn {

namespace {

// Needs at least one key and ascending times. With keys at 0, 1 and 2, a time of 1.5 gives next =
// 2 and mixes keys 1 and 2 half and half.
QVector4D SampleTrack(const AnimationClip::Track& track, float time)
{
    const auto next =
        static_cast<size_t>(std::upper_bound(track.times.begin(), track.times.end(), time) - track.times.begin());
    if (next == 0)
        return track.values.front();
    if (next == track.times.size() || track.stepped)
        return track.values[next - 1];

    const QVector4D from = track.values[next - 1];
    const QVector4D to = track.values[next];
    // The next key is strictly later than the time and the previous one is not, so the divisor is
    // above zero even where two keys share a time.
    const float share = (time - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
    if (track.path == AnimationClip::Path::Rotation)
        return QQuaternion::slerp(QQuaternion(from), QQuaternion(to), share).toVector4D();
    return from + (to - from) * share;
}

} // namespace

void BlendPose(ModelPose& pose, const ModelPose& other, float weight)
{
    for (size_t i = 0; i < std::min(pose.size(), other.size()); ++i) {
        pose[i].position += (other[i].position - pose[i].position) * weight;
        pose[i].rotation = QQuaternion::nlerp(pose[i].rotation, other[i].rotation, weight);
        pose[i].scale += (other[i].scale - pose[i].scale) * weight;
    }
}

void AnimationClip::Sample(float time, ModelPose& pose) const
{
    for (const Track& track : tracks) {
        const QVector4D value = SampleTrack(track, time);
        NodePose& node = pose[track.node];
        switch (track.path) {
        case Path::Position:
            node.position = value.toVector3D();
            break;
        case Path::Rotation:
            node.rotation = QQuaternion(value);
            break;
        case Path::Scale:
            node.scale = value.toVector3D();
            break;
        }
    }
}

const AnimationClip* ModelData::FindClip(std::string_view name) const
{
    const auto clip = std::find_if(clips.begin(), clips.end(), [name](const auto& each) { return each.name == name; });
    return clip == clips.end() ? nullptr : &*clip;
}

std::vector<QMatrix4x4> ModelData::NodeMatrices(const ModelPose& pose) const
{
    std::vector<QMatrix4x4> matrices(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The parent's matrix is already finished here because parents precede their children. A
        // root starts from the identity.
        if (nodes[i].parent >= 0)
            matrices[i] = matrices[static_cast<size_t>(nodes[i].parent)];
        // These calls multiply from the right, so a point is scaled first, then rotated, then
        // moved.
        matrices[i].translate(pose[i].position);
        matrices[i].rotate(pose[i].rotation);
        matrices[i].scale(pose[i].scale);
    }
    return matrices;
}

} // namespace Skarn
