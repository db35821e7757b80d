#pragma once

#include <QMatrix4x4>
#include <QVector3D>

#include <array>
#include <limits>
#include <span>
#include <vector>

namespace Skarn {

struct Vertex {
    QVector3D position;
    QVector3D normal;
    /// Linear RGB.
    QVector3D color;
    int joint = 0;
};

struct Triangle {
    /// Anticlockwise, seen from outside.
    std::array<int, 3> corners{};
    bool glows = false;
};

/// The smallest axis-aligned box around some points.
struct Bounds {
    static constexpr float Far = std::numeric_limits<float>::max();
    QVector3D low{Far, Far, Far};
    QVector3D high{-Far, -Far, -Far};

    void Include(QVector3D point);
    QVector3D Centre() const { return (low + high) / 2; }
    QVector3D Size() const { return high - low; }
};

/// Coloured triangles, each of which moves rigidly with one joint.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    /// Adds a transformed copy of `other`; a mirroring transform keeps its faces outward.
    void Append(const Mesh& other, const QMatrix4x4& transform);
    /// A copy with each vertex moved by the rigid transform of its joint.
    Mesh Posed(std::span<const QMatrix4x4> jointTransforms) const;
    Bounds Extent() const;
};

} // namespace Skarn
