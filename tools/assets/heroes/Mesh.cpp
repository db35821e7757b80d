/*
 * Grows boxes and merges or poses coloured triangle meshes, keeping positions, normals and winding
 * consistent under transforms.
 */
#include "heroes/Mesh.h"

namespace Skarn {

void Bounds::Include(QVector3D point)
{
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], point[axis]);
        high[axis] = std::max(high[axis], point[axis]);
    }
}

void Mesh::Append(const Mesh& other, const QMatrix4x4& transform)
{
    const int offset = int(vertices.size());
    // Normals need the inverse transpose to stay perpendicular to their faces when the transform
    // scales unevenly, so the transform must be invertible.
    const QMatrix4x4 normalTransform = transform.inverted().transposed();
    for (Vertex vertex : other.vertices) {
        vertex.position = transform.map(vertex.position);
        vertex.normal = normalTransform.mapVector(vertex.normal).normalized();
        vertices.push_back(vertex);
    }

    const bool isMirrored = transform.determinant() < 0;
    for (Triangle triangle : other.triangles) {
        for (int& corner : triangle.corners)
            corner += offset;
        // A mirror turns anticlockwise corners clockwise; swapping two of them turns them back.
        if (isMirrored)
            std::swap(triangle.corners[1], triangle.corners[2]);
        triangles.push_back(triangle);
    }
}

Mesh Mesh::Posed(std::span<const QMatrix4x4> jointTransforms) const
{
    Mesh posed = *this;
    for (Vertex& vertex : posed.vertices) {
        // The span must reach the highest joint in use. A rigid transform can turn normals
        // directly, without an inverse.
        const QMatrix4x4& transform = jointTransforms[vertex.joint];
        vertex.position = transform.map(vertex.position);
        vertex.normal = transform.mapVector(vertex.normal).normalized();
    }
    return posed;
}

Bounds Mesh::Extent() const
{
    // Without vertices the box stays inside out, with `low` above `high`.
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.Include(vertex.position);
    return bounds;
}

} // namespace Skarn
