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

    /// The dissolve of this instance: 0 is gone and 1 is whole.
    float Progress() const { return m_progress; }
    void SetProgress(float progress) { m_progress = progress; }

    /// Lights the model up in white for a moment.
    void Flash();

private:
    void AddTo(SceneFrame& frame) const override;

    std::shared_ptr<const ModelData> m_data;
    float m_progress = 1;
    double m_flashEnd = 0;
};

/// A soft round shadow on its object's XZ plane. It fades with the dissolve of a model on the same object.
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
