#pragma once

#include "engine/scene/SceneLibrary.h"
#include "presentation/fighters/FighterRecord.h"

namespace Skarn {

class Character;
class CharacterModel;

/// A designer record with its models loaded: what instances of a fighter are made from.
///
///     const auto load = FighterTemplate::Load(characters.GetCharacterModel(id), *this);
///     co_await load;
///     if (load.Succeeded())
///         load.Result().InstantiateModel(modelRoot).SetupForUI();
struct FighterTemplate {
    /// `key` is a reference of the character table, such as "models/chev_01". An empty or unknown one fails, and any
    /// failure is logged. The load is done at once when the models are in memory, and never ends if `requester` goes.
    static Async<FighterTemplate> Load(const std::string& key, const Tracked& requester);

    /// The model alone, under `parent`. It is invisible until it spawns or is set up for a screen.
    CharacterModel& InstantiateModel(GameObject& parent) const;
    /// The whole fighter, for a slot.
    Character& InstantiateCharacter(GameObject& parent) const;

    FighterRecord record;
    /// By asset key.
    std::map<std::string, SharedModel> models;
};

} // namespace Skarn
