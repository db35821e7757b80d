#pragma once

#include "engine/Component.h"

namespace Skarn {

class ModelRenderer;

/// Places downloadable models under its object as soon as the content is ready.
class ContentObjectLoader final : public Component {
public:
    /// Asset keys such as "models/stand.glb".
    explicit ContentObjectLoader(std::vector<std::string> instantiateObjects);

private:
    void Awake() override;
    void Instantiate(const std::string& key);

    std::vector<std::string> m_instantiateObjects;
};

/// Gives a model a downloadable high-resolution texture, when the device and the player's setting allow those.
/// When the texture cannot be had, the model keeps its own.
class ContentTextureController final : public Component {
public:
    ContentTextureController(ModelRenderer* referencedMaterial, std::string hdTexture);

private:
    void Awake() override;
    Routine LoadTexture();

    Weak<ModelRenderer> m_referencedMaterial;
    std::string m_hdTexture;
};

} // namespace Skarn
