#pragma once

#include <QImage>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>
#include <QVector4D>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Skarn {

/// The placement of one node of a model relative to its parent.
struct NodePose {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};
};

/// One NodePose for each node of a model.
using ModelPose = std::vector<NodePose>;

/// Moves `pose` towards `other`: a weight of 0 keeps it, 1 replaces it.
void BlendPose(ModelPose& pose, const ModelPose& other, float weight);

/// A named animation of a model's nodes.
struct AnimationClip {
    enum class Path { Position, Rotation, Scale };

    struct Track {
        size_t node = 0;
        Path path = Path::Position;
        bool stepped = false;
        std::vector<float> times;
        std::vector<QVector4D> values;
    };

    /// Overwrites the animated parts of `pose`; times outside the clip give its first or last key.
    void Sample(float time, ModelPose& pose) const;

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
};

/// A vertex as it is drawn. It carries its material's factors, so that many materials share one draw call.
struct ModelVertex {
    std::array<float, 3> position{};
    std::array<float, 3> normal{0, 1, 0};
    std::array<float, 2> uv{};
    std::array<float, 4> color{1, 1, 1, 1}; ///< Linear.
    std::array<float, 2> finish{}; ///< Gloss, and how much the colour ignores the lights.
    std::array<int32_t, 4> joints{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// The triangles of a model that can be drawn at once.
struct ModelBatch {
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;
    QImage texture;
    bool blended = false;
    bool doubleSided = false;
};

/// A loaded model, immutable and shared by its instances. A rigid mesh is a skin with a single joint.
struct ModelData {
    struct Node {
        std::string name;
        int parent = -1; ///< Parents come before their children.
    };

    struct Joint {
        size_t node = 0;
        QMatrix4x4 inverseBind;
    };

    const AnimationClip* FindClip(std::string_view name) const;

    /// Each node's matrix in the model's own space.
    std::vector<QMatrix4x4> NodeMatrices(const ModelPose& pose) const;

    std::vector<Node> nodes;
    ModelPose restPose;
    std::vector<Joint> joints;
    std::vector<ModelBatch> batches;
    std::vector<AnimationClip> clips;
    float height = 0; ///< Of the highest vertex, as the meshes are modelled.
};

} // namespace Skarn
