/*
 * Turns a key into a record with its models, and that into objects in the scene. Load reads the
 * JSON first, as the record tells which models to fetch; the last model to arrive resolves the
 * load. Instantiation then needs no waiting: a ModelBuilder makes the model, and for a whole
 * fighter a Character is put on a root above it.
 */
#include "presentation/fighters/FighterTemplate.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/storage/Files.h"
#include "presentation/fighters/Character.h"
#include "presentation/fighters/ModelBuilder.h"
#include "presentation/skills/DoppelgangerSuperSkill.h"

namespace Skarn {

namespace {

void FailLoad(const Async<FighterTemplate>& load, const std::string& error)
{
    Log::Error(error);
    load.Fail(error);
}

} // namespace

Async<FighterTemplate> FighterTemplate::Load(const std::string& key, const Tracked& requester)
{
    const Async<FighterTemplate> load;
    const auto loaded = std::make_shared<FighterTemplate>();
    const auto file = Assets::Find(key + ".json");
    try {
        if (!file)
            throw std::runtime_error("there is no such file");
        loaded->record = FromJsonText<FighterRecord>(Files::Read(*file).value_or(""));
    } catch (const std::exception& error) {
        FailLoad(load, "The record \"" + key + "\" cannot be loaded: " + error.what());
        return load;
    }

    // A set, because completion is judged by the size of the models map, which holds a key once. A
    // figure "a" with two parts "b" gives a count of 2; a count of 3 would never be reached. The
    // figure's own key is always in it, so at least one load runs.
    std::set<std::string> modelKeys{loaded->record.model};
    for (const PartRecord& part : loaded->record.parts)
        modelKeys.insert(part.model);
    for (const std::string& modelKey : modelKeys) {
        const auto onModel = [load, loaded, modelKey, count = modelKeys.size()](const Async<SharedModel>& model) {
            if (!model.Succeeded())
                return FailLoad(load, model.Error());
            // After a failed model the map stays below the count, so the load cannot also resolve.
            loaded->models[modelKey] = model.Result();
            if (loaded->models.size() == count)
                load.Resolve(std::move(*loaded));
        };
        SceneLibrary::LoadModel(modelKey).Then(&requester, onModel);
    }
    return load;
}

CharacterModel& FighterTemplate::InstantiateModel(GameObject& parent) const
{
    return ModelBuilder(*this, parent).Build();
}

Character& FighterTemplate::InstantiateCharacter(GameObject& parent) const
{
    GameObject& root = GameObject::Create("Character", &parent);
    // This script outlives the model that it swaps; the others belong to the model.
    CustomSuperSkill* script = nullptr;
    if (record.superSkill.script.type == EScriptType::DoppelgangerSuperSkill)
        script = &root.AddComponent<DoppelgangerSuperSkill>(record.superSkill.script);
    return root.AddComponent<Character>(InstantiateModel(root), script);
}

} // namespace Skarn
