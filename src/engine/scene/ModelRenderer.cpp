/*
 * Adds models and their round shadows to a frame. Both start from the node matrices, which come
 * from the object's Animator or else from the rest pose, and both heed the model's progress. The
 * model data is shared and never changed in place.
 */
#include "engine/scene/ModelRenderer.h"

#include "engine/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneFrame.h"

namespace Skarn {

namespace {

constexpr double FlashSeconds = 0.18;
constexpr float FlashStrength = 0.6f;
constexpr float ShadowOpacity = 0.55f;
constexpr float ShadowLift = 0.012f;
/// The soft edge lies outside the given radius.
constexpr float ShadowSpread = 1.45f;

/// How far the pose has carried the joints from their rest, on average.
QVector3D MeanTravel(const ModelRenderer& model)
{
    // Column 3 of a matrix is its translation. If one of two joints has moved by 2 and the other
    // rests, the mean is 1. Without joints the loop, and so the division, never runs.
    const std::vector<ModelData::Joint>& joints = model.Data().joints;
    const std::vector<QMatrix4x4> posed = model.NodeMatrices();
    const std::vector<QMatrix4x4> resting = model.Data().NodeMatrices(model.Data().restPose);
    QVector4D travel;
    for (const ModelData::Joint& joint : joints)
        travel += (posed[joint.node].column(3) - resting[joint.node].column(3)) / static_cast<float>(joints.size());
    return travel.toVector3D();
}

} // namespace

ModelRenderer::ModelRenderer(std::shared_ptr<const ModelData> data)
    : m_data(std::move(data))
{
}

void ModelRenderer::SetMainTexture(const QImage& texture)
{
    // The whole model is copied, since other instances and frames may still hold the old one.
    auto data = std::make_shared<ModelData>(*m_data);
    for (ModelBatch& batch : data->batches)
        batch.texture = texture.convertToFormat(QImage::Format_RGBA8888);
    m_data = std::move(data);
}

std::vector<QMatrix4x4> ModelRenderer::NodeMatrices() const
{
    const Animator* animator = Object().GetComponent<Animator>();
    return m_data->NodeMatrices(animator ? animator->Pose() : m_data->restPose);
}

void ModelRenderer::Flash()
{
    // A second call during a flash starts it again at full strength instead of adding to it.
    m_flashEnd = Time::Now() + FlashSeconds;
}

void ModelRenderer::AddTo(SceneFrame& frame) const
{
    if (m_progress <= 0)
        return;

    // Posed only when a picture is taken: frames that nobody draws cost nothing.
    const std::vector<QMatrix4x4> nodes = NodeMatrices();
    const QMatrix4x4 world = Object().WorldMatrix();
    // Falls from 1 to 0: with 0.09 seconds left it is 0.5, which gives the frame a flash of 0.3.
    const auto flash = static_cast<float>(std::max(0.0, m_flashEnd - Time::Now()) / FlashSeconds);

    SceneFrame::Model model{m_data, {}, m_progress, flash * FlashStrength, brightness};
    // The matrices keep the order of the joints, which the vertices refer to by index. Each takes
    // a vertex into its joint's space, then through the pose, then into the world.
    for (const ModelData::Joint& joint : m_data->joints)
        model.joints.push_back(world * nodes[joint.node] * joint.inverseBind);
    frame.models.push_back(std::move(model));
}

void BlobShadow::AddTo(SceneFrame& frame) const
{
    const ModelRenderer* model = Object().GetComponent<ModelRenderer>();
    const float opacity = ShadowOpacity * (model ? std::clamp(model->Progress(), 0.0f, 1.0f) : 1);
    const QMatrix4x4 world = Object().WorldMatrix();
    QVector3D centre = model ? MeanTravel(*model) : QVector3D();
    // The shadow follows the pose sideways but not upwards, so a leap leaves it just above the
    // object's plane.
    centre.setY(ShadowLift);
    const float reach = m_radius * ShadowSpread;
    frame.shadows.push_back({SpriteShape::Shadow, world.map(centre), world.mapVector({reach, 0, 0}),
        world.mapVector({0, 0, reach}), QColor::fromRgbF(0, 0, 0, opacity)});
}

} // namespace Skarn
