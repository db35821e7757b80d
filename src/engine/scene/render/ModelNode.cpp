#include "engine/scene/render/ModelNode.h"

#include "engine/scene/render/RawBytes.h"

#include <QQmlComponent>

namespace Skarn {

namespace {

constexpr int TexelsPerJoint = 3;

void SetImage(QQuick3DTextureData& texture, const QImage& image)
{
    texture.setSize(image.size());
    texture.setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
}

} // namespace

ModelNode::ModelNode(QQmlComponent& component, QQuick3DObject& scene)
{
    m_joints->setFormat(QQuick3DTextureData::RGBA32F);
    m_node = qobject_cast<QQuick3DObject*>(component.createWithInitialProperties(
        {{"geometry", QVariant::fromValue(m_geometry)}, {"jointData", QVariant::fromValue(m_joints)},
            {"baseMapData", QVariant::fromValue(m_baseMap)}},
        component.creationContext()));
    m_material = m_node->property("paint").value<QObject*>();
    m_node->setParent(&scene);
    m_node->setParentItem(&scene);
    for (QQuick3DObject* resource : std::initializer_list<QQuick3DObject*>{m_geometry, m_joints, m_baseMap}) {
        resource->setParent(m_node);
        resource->setParentItem(m_node);
    }
}

void ModelNode::Show(const SceneFrame& frame, const SceneFrame::Model& model, const ModelBatch& batch)
{
    if (!Holds(batch)) {
        m_model = model.data;
        Upload(batch);
    }

    std::vector<QVector4D> rows;
    for (const QMatrix4x4& joint : model.joints) {
        for (int row = 0; row < TexelsPerJoint; ++row)
            rows.push_back(joint.row(row));
    }
    m_joints->setSize({TexelsPerJoint, static_cast<int>(model.joints.size())});
    m_joints->setTextureData(RawBytes(rows));

    m_material->setProperty("keyDirection", frame.key.direction);
    m_material->setProperty("keyColor", frame.key.color);
    m_material->setProperty("rimDirection", frame.rim.direction);
    m_material->setProperty("rimColor", frame.rim.color);
    m_material->setProperty("ambientDirection", frame.ambient.direction);
    m_material->setProperty("ambientColor", frame.ambient.color);
    m_material->setProperty("progress", model.progress);
    m_material->setProperty("flash", model.flash);
    m_material->setProperty("brightness", model.brightness);
    m_node->setProperty("visible", true);
}

void ModelNode::Hide()
{
    m_node->setProperty("visible", false);
}

void ModelNode::Upload(const ModelBatch& batch)
{
    using Attribute = QQuick3DGeometry::Attribute;
    m_batch = &batch;
    m_geometry->clear();
    m_geometry->setStride(sizeof(ModelVertex));
    m_geometry->addAttribute(Attribute::PositionSemantic, offsetof(ModelVertex, position), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::NormalSemantic, offsetof(ModelVertex, normal), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::TexCoord0Semantic, offsetof(ModelVertex, uv), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::ColorSemantic, offsetof(ModelVertex, color), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::TexCoord1Semantic, offsetof(ModelVertex, finish), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::JointSemantic, offsetof(ModelVertex, joints), Attribute::I32Type);
    m_geometry->addAttribute(Attribute::WeightSemantic, offsetof(ModelVertex, weights), Attribute::F32Type);
    m_geometry->addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    m_geometry->setVertexData(RawBytes(batch.vertices));
    m_geometry->setIndexData(RawBytes(batch.indices));
    m_geometry->update();

    QImage blank(1, 1, QImage::Format_RGBA8888);
    blank.fill(Qt::white);
    SetImage(*m_baseMap, batch.texture.isNull() ? blank : batch.texture);

    m_material->setProperty("figureHeight", m_model->height);
    m_material->setProperty("textured", !batch.texture.isNull());
    m_node->setProperty("blended", batch.blended);
    m_node->setProperty("doubleSided", batch.doubleSided);
}

} // namespace Skarn
