/*
 * Declares the one-shot builder that FighterTemplate::InstantiateModel creates, runs and drops; it
 * refers to the template instead of owning it, so the template must outlive the builder.
 */
#pragma once

#include "presentation/fighters/CharacterModel.h"
#include "presentation/fighters/FighterTemplate.h"

namespace Skarn {

/// Makes the objects of one CharacterModel and binds its designer record to them.
class ModelBuilder {
public:
    ModelBuilder(const FighterTemplate& source, GameObject& parent);

    CharacterModel& Build();

private:
    void AddFigure(GameObject& object, const std::string& modelKey);
    void AddPart(const PartRecord& part);
    void BindActions();
    void BindSuperSkill();
    LongSuperSkillParams BindLongSkill(const LongSkillRecord& skill);
    CustomSuperSkill* AddScript(const ScriptRecord& script);
    CharacterCustomEffect* AddCustomEffect(const CustomEffectRecord& record);
    GameObject& AddPlace(std::string name, QVector3D position);

    const FighterTemplate& m_source;
    const FighterRecord& m_record;
    CharacterModel& m_model;
    // Grows in AddFigure, by one entry for each object whose model has clips.
    std::vector<AnimationParams> m_animations;
    // Stays null unless a part bears the script's companion name.
    GameObject* m_companion = nullptr;
};

} // namespace Skarn
