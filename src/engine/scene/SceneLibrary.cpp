/*
 * Loads and caches models and effects by name. A model is read on a worker and handed back to the
 * main thread, where Finish settles the Async that the callers share. An effect is read at once on
 * the calling thread.
 */
#include "engine/scene/SceneLibrary.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/scene/GltfReader.h"
#include "engine/scene/ParticleRecipe.h"

#include <QFile>

namespace Skarn {

namespace {

QByteArray ReadAll(const std::optional<std::filesystem::path>& path)
{
    QFile file(path.value_or(""));
    if (!path || !file.open(QFile::ReadOnly))
        throw std::runtime_error("there is no such file");
    return file.readAll();
}

} // namespace

SceneLibrary& SceneLibrary::Current()
{
    if (!Instance())
        GameObject::Create("SceneLibrary").AddComponent<SceneLibrary>().RegisterInstance();
    return *Instance();
}

Async<SharedModel> SceneLibrary::LoadModel(const std::string& key)
{
    SceneLibrary& library = Current();
    // The first request for a key starts the read, and later ones get the same entry, whether it
    // is pending or done.
    const auto [entry, isNew] = library.m_models.try_emplace(key);
    if (isNew)
        library.Read(key);
    return entry->second;
}

void SceneLibrary::Read(const std::string& key)
{
    const auto finish = Guard([this, key](SharedModel model, const std::string& error) { Finish(key, model, error); });
    // The worker has its own copies and leaves the map alone. Its busy token is copied into the
    // posted call too, so it lasts until the result is delivered.
    m_workers.start([key, finish, busy = Engine::Busy()] {
        SharedModel model;
        std::string error;
        try {
            model = std::make_shared<ModelData>(ReadGltf(ReadAll(Assets::Find(key))));
        } catch (const std::exception& problem) {
            error = problem.what();
        }
        MainThread::Post([finish, model, error, busy] { finish(model, error); });
    });
}

void SceneLibrary::Finish(const std::string& key, SharedModel model, const std::string& error)
{
    // A failed entry leaves the map before its Async fails, so a request made in response begins a
    // new load.
    if (model)
        m_models.at(key).Resolve(std::move(model));
    else
        m_models.extract(key).mapped().Fail("The model \"" + key + "\" cannot be loaded: " + error);
}

std::shared_ptr<const ParticleRecipe> SceneLibrary::Effect(const std::string& name)
{
    // A new name inserts an empty pointer, and the reference lets the code below fill that entry
    // in place.
    auto& recipe = Current().m_effects[name];
    if (recipe)
        return recipe;
    try {
        // Names come from downloaded records, so they must not lead out of the folder.
        const auto file = Assets::ContentFolder() / "effects" / std::filesystem::path(name + ".json").filename();
        recipe = std::make_shared<ParticleRecipe>(ParticleRecipe::Parse(ReadAll(file)));
    } catch (const std::exception& problem) {
        Log::Error("The effect \"" + name + "\" cannot be loaded: " + problem.what());
        // The empty recipe stays in the cache, so a broken effect is read and logged once.
        recipe = std::make_shared<ParticleRecipe>();
    }
    return recipe;
}

} // namespace Skarn
