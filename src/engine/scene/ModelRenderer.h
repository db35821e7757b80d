#pragma once

#include "engine/scene/ModelData.h"
#include "engine/scene/Stage.h"

namespace Skarn {

/// Shows a model at its object. An Animator on the same object poses it.
class ModelRenderer final : public SceneElement {
public:
    explicit ModelRenderer(std::shared_ptr<const ModelData> data);

    const ModelData& Data() const { return *m_data; }
    /// Gives this instance alone another texture.
    void SetMainTexture(const QImage& texture);

    /// Each node's matrix in the object's space, as it is posed now.
    std::vector<QMatrix4x4> NodeMatrices() const;

    /// The dissolve of this instance: 0 is gone and 1 is whole.
    float Progress() const { return m_progress; }
    void SetProgress(float progress) { m_progress = progress; }

    /// Lights the model up in white for a moment.
    void Flash();

    /// The share of the stage's light that reaches this model.
    float brightness = 1;

private:
    void AddTo(SceneFrame& frame) const override;

    std::shared_ptr<const ModelData> m_data;
    float m_progress = 1;
    double m_flashEnd = 0;
};

/// A soft round shadow on its object's XZ plane. It follows the pose and the dissolve of a model on the same object.
class BlobShadow final : public SceneElement {
public:
    explicit BlobShadow(float radius)
        : m_radius(radius)
    {
    }

private:
    void AddTo(SceneFrame& frame) const override;

    float m_radius;
};

} // namespace Skarn
