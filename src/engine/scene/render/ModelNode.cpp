/*
 * Skins one batch of a model on the CPU and hands the result to Quick 3D. When the node changes to
 * another batch, Show first uploads what stays the same for it, such as indices, texture and
 * flags. It poses the vertices when the joints differ from the last ones used, and sets the light
 * and effect uniforms on each call. Upload must come before Pose, which reads the batch stored
 * there.
 */
#include "engine/scene/render/ModelNode.h"

#include "engine/scene/render/RawBytes.h"

#include <QQmlComponent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Skarn {

namespace {

/// A vertex as the shader takes it: posed, with its place at rest for the effects that follow the figure.
struct PosedVertex {
    std::array<float, 3> position{};
    std::array<float, 3> normal{};
    std::array<float, 2> uv{};
    std::array<float, 4> color{};
    std::array<float, 2> finish{};
    std::array<float, 3> rest{};
};

/// The upper three rows of a joint's matrix, row by row; the last row of a pose is always 0 0 0 1.
using JointRows = std::array<float, 12>;

JointRows RowsOf(const QMatrix4x4& matrix)
{
    JointRows rows{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            rows[size_t(row * 4 + column)] = matrix(row, column);
    }
    return rows;
}

// Blends the joint rows by weight into one matrix, then applies it to position and normal. The
// normal leaves out the fourth column, because a shift must not change a direction. Two unrotated
// joints with weights 0.75 and 0.25 and shifts of 4 and 8 along x move the vertex by 3 + 2 = 5.
PosedVertex PoseVertex(const ModelVertex& vertex, const std::vector<JointRows>& joints)
{
    JointRows skin{};
    for (size_t influence = 0; influence < 4; ++influence) {
        const float weight = vertex.weights[influence];
        const auto index = size_t(vertex.joints[influence]);
        // An index past the end of the pose is skipped rather than read out of bounds; the
        // remaining weights are not scaled up to make good for it.
        if (weight == 0 || index >= joints.size())
            continue;
        const JointRows& joint = joints[index];
        for (size_t i = 0; i < skin.size(); ++i)
            skin[i] += joint[i] * weight;
    }

    PosedVertex posed{{}, {}, vertex.uv, vertex.color, vertex.finish, vertex.position};
    const auto& [x, y, z] = vertex.position;
    const auto& [nx, ny, nz] = vertex.normal;
    float length = 0;
    for (size_t row = 0; row < 3; ++row) {
        const float* m = &skin[row * 4];
        posed.position[row] = m[0] * x + m[1] * y + m[2] * z + m[3];
        posed.normal[row] = m[0] * nx + m[1] * ny + m[2] * nz;
        length += posed.normal[row] * posed.normal[row];
    }
    // The length is still squared here: a normal of 0 0 2 gives 4 and is divided by 2. A vertex
    // without any influence has a zero normal, which must not be divided.
    if (length > 0) {
        for (float& component : posed.normal)
            component /= std::sqrt(length);
    }
    return posed;
}

void SetImage(QQuick3DTextureData& texture, const QImage& image)
{
    texture.setSize(image.size());
    texture.setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
}

} // namespace

ModelNode::ModelNode(QQmlComponent& component, QQuick3DObject& scene)
{
    m_node = qobject_cast<QQuick3DObject*>(component.createWithInitialProperties(
        {{"geometry", QVariant::fromValue(m_geometry)}, {"baseMapData", QVariant::fromValue(m_baseMap)}},
        component.creationContext()));
    m_paints = {m_node->property("detailedPaint").value<QObject*>(), m_node->property("plainPaint").value<QObject*>()};
    // The scene owns the node, and the node owns geometry and base map, so nothing is deleted by
    // this class and a ModelNode can move when the vector holding it grows. The first call settles
    // ownership, the second the place in the 3D scene.
    m_node->setParent(&scene);
    m_node->setParentItem(&scene);
    for (QQuick3DObject* resource : std::initializer_list<QQuick3DObject*>{m_geometry, m_baseMap}) {
        resource->setParent(m_node);
        resource->setParentItem(m_node);
    }
}

void ModelNode::Show(const SceneFrame& frame, const SceneFrame::Model& model, const ModelBatch& batch)
{
    if (!Holds(batch)) {
        // Set before Upload, which reads its height. Holding the model also keeps the batch's
        // address from being used again, so Holds can compare pointers.
        m_model = model.data;
        Upload(batch);
    }
    // A figure that stands still, such as the stand itself, is sent once.
    if (model.joints != m_posedBy)
        Pose(model.joints);

    SetUniform("keyDirection", frame.key.direction);
    SetUniform("keyColor", frame.key.color);
    SetUniform("rimDirection", frame.rim.direction);
    SetUniform("rimColor", frame.rim.color);
    SetUniform("ambientDirection", frame.ambient.direction);
    SetUniform("ambientColor", frame.ambient.color);
    SetUniform("progress", model.progress);
    SetUniform("flash", model.flash);
    SetUniform("brightness", model.brightness);
    m_node->setProperty("visible", true);
}

void ModelNode::Hide()
{
    m_node->setProperty("visible", false);
}

void ModelNode::SetUniform(const char* name, const QVariant& value)
{
    for (QObject* paint : m_paints)
        paint->setProperty(name, value);
}

void ModelNode::Upload(const ModelBatch& batch)
{
    using Attribute = QQuick3DGeometry::Attribute;
    m_batch = &batch;
    m_geometry->clear();
    // Forgets the old pose, so the next joints are applied to the new batch even if they equal the
    // ones before.
    m_posedBy.clear();
    m_geometry->clear();
    m_geometry->setStride(sizeof(PosedVertex));
    m_geometry->addAttribute(Attribute::PositionSemantic, offsetof(PosedVertex, position), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::NormalSemantic, offsetof(PosedVertex, normal), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::TexCoord0Semantic, offsetof(PosedVertex, uv), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::ColorSemantic, offsetof(PosedVertex, color), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::TexCoord1Semantic, offsetof(PosedVertex, finish), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::TangentSemantic, offsetof(PosedVertex, rest), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    m_geometry->setIndexData(RawBytes(batch.indices));

    QImage blank(1, 1, QImage::Format_RGBA8888);
    blank.fill(Qt::white);
    // A batch without a texture still gets one white pixel, in place of the image of the batch
    // held before.
    SetImage(*m_baseMap, batch.texture.isNull() ? blank : batch.texture);

    SetUniform("figureHeight", m_model->height);
    SetUniform("textured", !batch.texture.isNull());
    m_node->setProperty("blended", batch.blended);
    m_node->setProperty("doubleSided", batch.doubleSided);
}

void ModelNode::Pose(const std::vector<QMatrix4x4>& joints)
{
    std::vector<JointRows> rows;
    rows.reserve(joints.size());
    std::ranges::transform(joints, std::back_inserter(rows), RowsOf);
    QByteArray& bytes = m_posed[m_nextPosed];
    m_nextPosed = 1 - m_nextPosed;
    bytes.resize(static_cast<qsizetype>(m_batch->vertices.size() * sizeof(PosedVertex)));
    char* posed = bytes.data();
    for (const ModelVertex& vertex : m_batch->vertices) {
        const PosedVertex pose = PoseVertex(vertex, rows);
        std::memcpy(posed, &pose, sizeof(pose));
        posed += sizeof(pose);
    }
    m_geometry->setVertexData(bytes);
    m_geometry->update();
    m_posedBy = joints;
}

} // namespace Skarn
