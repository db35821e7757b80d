#pragma once

#include "engine/Async.h"
#include "engine/Component.h"
#include "engine/Singleton.h"

#include <QThreadPool>

#include <map>

namespace Skarn {

struct ModelData;
struct ParticleRecipe;

using SharedModel = std::shared_ptr<const ModelData>;

/// Loads models and particle recipes, each once for the life of the Engine.
class SceneLibrary final : public Component, public Singleton<SceneLibrary> {
public:
    /// Reads the asset, such as "models/stand.glb", on a worker. A failed load is tried anew by the next call.
    static Async<SharedModel> LoadModel(const std::string& key);

    /// The recipe `content/effects/<name>.json`. A missing or broken one is logged, and shows nothing.
    static std::shared_ptr<const ParticleRecipe> Effect(const std::string& name);

private:
    static SceneLibrary& Current();

    void Read(const std::string& key);
    void Finish(const std::string& key, SharedModel model, const std::string& error);

    std::map<std::string, Async<SharedModel>> m_models;
    std::map<std::string, std::shared_ptr<const ParticleRecipe>> m_effects;
    QThreadPool m_workers;
};

} // namespace Skarn
