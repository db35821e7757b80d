/*
 * Creates the object tree of one fighter model and fills the private data of its CharacterModel
 * from the record. Build runs in a fixed order: the figure and the parts come first and leave
 * their animators in m_animations and the companion in m_companion, which the attacks, the super
 * skill and the script then take. Strike effects go under the reach root, the other effects under
 * ModelsRoot. A second Build would add everything again, so a builder serves one call.
 */
#include "presentation/fighters/ModelBuilder.h"

#include "engine/scene/ModelRenderer.h"
#include "presentation/effects/ModelComponents.h"
#include "presentation/skills/ModelSuperSkills.h"

namespace Skarn {

ModelBuilder::ModelBuilder(const FighterTemplate& source, GameObject& parent)
    : m_source(source)
    , m_record(source.record)
    , m_model(GameObject::Create("Model", &parent).AddComponent<CharacterModel>())
{
}

CharacterModel& ModelBuilder::Build()
{
    m_model.m_isLegendary = m_record.isLegendary;
    m_model.m_height = m_record.height;
    if (m_record.floatingDamageRoot)
        m_model.m_floatingDamageRoot = &AddPlace("FloatingDamageRoot", *m_record.floatingDamageRoot);

    GameObject& figure = m_model.ModelObj();
    AddFigure(figure, m_record.model);
    figure.AddComponent<BlobShadow>(m_record.radius);
    for (const PartRecord& part : m_record.parts)
        AddPart(part);
    // Both steps hand out m_animations as it stands, so they must follow the parts: an animator
    // added later would be missing from the attacks and skills. AddScript, within the second, also
    // needs m_companion.
    BindActions();
    BindSuperSkill();

    m_model.m_hidenVfxAfterDeath = CreateEffects(m_record.ambientEffects, m_model.ModelsRoot());
    for (const auto& effect : m_model.m_hidenVfxAfterDeath)
        PlayVfxAfter(m_model, 0, effect);
    // A figure without clips has no Animator, and then the idle effect is left out even if the
    // record has one.
    if (const auto& idle = m_record.idleEffect; idle && figure.GetComponent<Animator>()) {
        figure.AddComponent<CustomBoss01IdleEffect>(
            *figure.GetComponent<Animator>(), idle->time, CreateEffect(idle->effect, m_model.ModelsRoot()));
    }
    return m_model;
}

void ModelBuilder::AddFigure(GameObject& object, const std::string& modelKey)
{
    // at() throws for a key that the template lacks; Load has stored the figure's and every
    // part's.
    const SharedModel& data = m_source.models.at(modelKey);
    object.AddComponent<ModelRenderer>(data);
    if (data->clips.empty())
        return;

    auto& animator = object.AddComponent<Animator>(data);
    // An animated part gets the same states as the figure, so one state name serves every animator
    // in the list. With a figure and one animated part, each attack is bound to two animators.
    for (const StrikeRecord& attack : m_record.attacks)
        animator.AddState(attack.actionId, attack.clip);
    animator.AddState(SuperSkillParams::Trigger, m_record.superSkill.clip);
    animator.AddState(m_model.m_deathCharActionData.actionAnimatorParam, m_record.death.clip);
    m_model.m_deathCharActionData.modelAnimators.emplace_back(&animator);
    m_animations.push_back({&animator});
}

void ModelBuilder::AddPart(const PartRecord& part)
{
    // A companion comes and goes by its own effects, so it stands beside the figure and not under it.
    const bool isCompanion = part.name == m_record.superSkill.script.companion;
    GameObject& object = GameObject::Create(part.name, isCompanion ? &m_model.ModelsRoot() : &m_model.ModelObj());
    object.SetLocalPosition(part.position);
    AddFigure(object, part.model);
    if (isCompanion)
        m_companion = &object;
    if (part.hiddenInUi)
        m_model.m_hidenObjUI.emplace_back(&object);
    if (part.rotator)
        object.AddComponent<Rotator>(m_model, part.rotator->speed, part.rotator->axis);
}

void ModelBuilder::BindActions()
{
    GameObject& root = m_model.ModelsRoot();
    m_model.m_damagEffect = CreateEffect(m_record.damageEffect, root);
    m_model.m_spawnCharActionData = {
        CreateEffect(m_record.spawn.effect, root), m_record.spawn.length, AddCustomEffect(m_record.spawn.customEffect)};
    for (const StrikeRecord& attack : m_record.attacks) {
        // The id is given twice, as it is also the name of the state that AddFigure made. The
        // effects hang under the reach root, which is stretched to where the enemy stands.
        m_model.m_attackActionDataList.push_back({attack.actionId, attack.actionId, m_animations,
            CreateTimedEffects(attack.effects, m_model.m_reachRoot), attack.hitTime, attack.sound});
    }
    m_model.m_deathCharActionData.deathVfxList = CreateTimedEffects(m_record.death.effects, root);
    for (const CustomEffectRecord& effect : m_record.death.customEffects)
        m_model.m_deathCharActionData.customDeathEffects.emplace_back(AddCustomEffect(effect));
}

void ModelBuilder::BindSuperSkill()
{
    const StrikeRecord& strike = m_record.superSkill.shortSkill;
    SuperSkillParams& params = m_model.m_superSkillParams;
    params.skillAnimations = m_animations;
    params.shortSuperSkillParams = {strike.enabled, CreateTimedEffects(strike.effects, m_model.m_reachRoot), {},
        strike.hitOnEnemy, strike.hitTime, strike.sound};
    params.longSuperSkillParams = BindLongSkill(m_record.superSkill.longSkill);
    // Set after the assignment above, which replaces the whole struct and would wipe the script.
    params.longSuperSkillParams.customSuperSkill = AddScript(m_record.superSkill.script);
}

// Used for the fighter's own long skill and again for the one inside an EnemyBlockSuperSkill, so
// it leaves customSuperSkill to the caller. Each call makes its own effects and places.
LongSuperSkillParams ModelBuilder::BindLongSkill(const LongSkillRecord& skill)
{
    LongSuperSkillParams params;
    params.isEnable = skill.enabled;
    params.longSuperSkillSound = skill.sound;
    params.additionalSkillVfxList = CreateTimedEffects(skill.effects, m_model.ModelsRoot());
    for (const LongEffectRecord& effect : skill.longEffects)
        params.longSkillVfxList.push_back({effect.id, effect.start, effect.onEnemy});
    for (const LongEffectRecord& place : skill.places)
        params.longSkillVfxPlaces.push_back({place.id, &AddPlace(place.id, place.position)});
    return params;
}

CustomSuperSkill* ModelBuilder::AddScript(const ScriptRecord& script)
{
    GameObject& object = m_model.Object();
    switch (script.type) {
    case EScriptType::EnemyBlockSuperSkill:
        return &object.AddComponent<EnemyBlockSuperSkill>(script, BindLongSkill(script.longSkill));
    case EScriptType::Fallen4LegendAccumSuperSkill:
        return &object.AddComponent<Fallen4LegendAccumSuperSkill>(script);
    case EScriptType::Samurai3AccumSuperSkill:
        return &object.AddComponent<Samurai3AccumSuperSkill>(script);
    case EScriptType::Jinn4LegendColorSuperSkill:
        return &object.AddComponent<Jinn4LegendColorSuperSkill>(script);
    case EScriptType::SummFallen3SuperSkill:
        // Without a part of the companion's name the script has nothing to work on, and the model
        // goes without one.
        return m_companion ? &object.AddComponent<SummFallen3SuperSkill>(script, *m_companion) : nullptr;
    // DoppelgangerSuperSkill ends here too: FighterTemplate puts it on the fighter's root instead,
    // above the model.
    default:
        return nullptr;
    }
}

CharacterCustomEffect* ModelBuilder::AddCustomEffect(const CustomEffectRecord& record)
{
    CharacterCustomEffect* effect = CharacterCustomEffect::Create(record, m_model.ModelObj());
    // Create can yield null, which is handed on as it is to the spawn and death data.
    if (effect)
        effect->Init(m_model.ModelObj());
    return effect;
}

GameObject& ModelBuilder::AddPlace(std::string name, QVector3D position)
{
    GameObject& place = GameObject::Create(std::move(name), &m_model.ModelsRoot());
    place.SetLocalPosition(position);
    return place;
}

} // namespace Skarn
