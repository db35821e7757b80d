#include "pipeline/ModelContract.h"

#include "engine/scene/GltfReader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Skarn {
namespace {

constexpr std::array HeroClips{"idle", "attack1", "attack2", "attack3", "skill", "death"};
/// Heroes are about 1.2 units tall; the smallest and largest forms of the roster stay well inside these.
constexpr float ShortestHero = 0.6f;
constexpr float TallestHero = 3;
/// How far the lowest point of a hero and the middle of its footprint may lie from the origin. Floating and
/// crouching forms of the roster reach up to 0.2 above and below the ground.
constexpr float FeetOffGround = 0.3f;
constexpr float FeetOffCentre = 0.5f;

[[noreturn]] void Refuse(const std::string& reason)
{
    throw std::runtime_error(reason);
}

struct Bounds {
    QVector3D lowest{1, 1, 1};
    QVector3D highest{-1, -1, -1};
};

/// Where the vertices are drawn in the hero's first pose: skinned by their joints, or placed by their node.
Bounds PosedBounds(const ModelData& model)
{
    ModelPose pose = model.restPose;
    if (const AnimationClip* idle = model.FindClip("idle"))
        idle->Sample(0, pose);
    const std::vector<QMatrix4x4> nodes = model.NodeMatrices(pose);
    std::vector<QMatrix4x4> joints;
    for (const ModelData::Joint& joint : model.joints)
        joints.push_back(nodes[joint.node] * joint.inverseBind);

    constexpr float none = std::numeric_limits<float>::infinity();
    Bounds bounds{{none, none, none}, {-none, -none, -none}};
    for (const ModelBatch& batch : model.batches) {
        for (const uint32_t index : batch.indices) {
            const ModelVertex& vertex = batch.vertices[index];
            const QVector3D rest(vertex.position[0], vertex.position[1], vertex.position[2]);
            QVector3D posed;
            for (size_t i = 0; i < 4; ++i)
                posed += vertex.weights[i] * joints[static_cast<size_t>(vertex.joints[i])].map(rest);
            for (int axis = 0; axis < 3; ++axis) {
                // Written so that a point that is no number spoils the bounds.
                bounds.lowest[axis] = std::isnan(posed[axis]) ? NAN : std::min(bounds.lowest[axis], posed[axis]);
                bounds.highest[axis] = std::isnan(posed[axis]) ? NAN : std::max(bounds.highest[axis], posed[axis]);
            }
        }
    }
    return bounds;
}

void CheckHero(const ModelData& model)
{
    std::vector<std::string> missing;
    for (const char* clip : HeroClips) {
        if (!model.FindClip(clip))
            missing.emplace_back(clip);
    }
    if (!missing.empty())
        Refuse(fmt::format("it lacks the clip{} {}; a hero has {}", missing.size() > 1 ? "s" : "",
            fmt::join(missing, ", "), fmt::join(HeroClips, ", ")));

    const Bounds bounds = PosedBounds(model);
    const float height = bounds.highest.y() - bounds.lowest.y();
    if (!(height >= ShortestHero && height <= TallestHero))
        Refuse(fmt::format("it is {:.3g} units tall; a hero is about 1.2", height));
    const QVector3D middle = (bounds.lowest + bounds.highest) / 2;
    if (!(std::abs(bounds.lowest.y()) <= FeetOffGround && std::hypot(middle.x(), middle.z()) <= FeetOffCentre))
        Refuse(fmt::format("its feet are at ({:.3g}, {:.3g}, {:.3g}); a hero stands on the origin", middle.x(),
            bounds.lowest.y(), middle.z()));
}

} // namespace

void CheckModel(const std::filesystem::path& key, const std::string& glb)
{
    ModelData model;
    try {
        model = ReadGltf(QByteArray::fromStdString(glb));
    } catch (const std::exception& error) {
        Refuse(std::string("the game cannot read it: ") + error.what());
    }
    const bool drawable =
        std::ranges::any_of(model.batches, [](const ModelBatch& batch) { return !batch.indices.empty(); });
    if (!drawable)
        Refuse("it has no triangles to draw");

    const std::string name = key.stem().string();
    if (key.parent_path().filename() == "parts" || name == "stand")
        return;
    if (name.starts_with("boost_")) {
        if (!model.FindClip("idle"))
            Refuse("it lacks the clip idle, which a booster plays");
        return;
    }
    CheckHero(model);
}

} // namespace Skarn
