#pragma once

#include "engine/scene/SceneFrame.h"

#include <QQuick3DGeometry>
#include <QQuick3DTextureData>

#include <array>

class QQmlComponent;

namespace Skarn {

/// A Quick 3D model that draws one batch of any model. Nodes are kept and used again, so their number stays small.
///
/// The skin is applied here, and the posed vertices are handed over as the geometry. Qt 6.4 makes a new texture for
/// each change of a texture's data, and keeps a binding set for every texture it has seen for as long as the window
/// lives; joints sent as a texture every frame therefore made memory grow with every picture drawn.
class ModelNode {
public:
    /// `component` is a ModelSurface; `scene` owns what is made of it.
    ModelNode(QQmlComponent& component, QQuick3DObject& scene);

    bool Holds(const ModelBatch& batch) const { return m_batch == &batch; }
    void Show(const SceneFrame& frame, const SceneFrame::Model& model, const ModelBatch& batch);
    void Hide();

private:
    void Upload(const ModelBatch& batch);
    void Pose(const std::vector<QMatrix4x4>& joints);
    void SetUniform(const char* name, const QVariant& value);

    QQuick3DGeometry* m_geometry = new QQuick3DGeometry;
    QQuick3DTextureData* m_baseMap = new QQuick3DTextureData;
    QQuick3DObject* m_node = nullptr;
    /// The materials of the surface, one for each fragment shader; both take every uniform.
    std::array<QObject*, 2> m_paints{};
    std::shared_ptr<const ModelData> m_model;
    const ModelBatch* m_batch = nullptr;
    std::vector<QMatrix4x4> m_posedBy;
    /// The posed vertices, written in turn into one and the other. The renderer holds on to the one sent last until
    /// it takes the next, and writing into that one would copy it: a figure's buffer is large enough that each copy
    /// was memory mapped anew and filled page by page, two of them a frame for every figure that moves.
    std::array<QByteArray, 2> m_posed;
    size_t m_nextPosed = 0;
};

} // namespace Skarn
