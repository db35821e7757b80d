/*
 * Runs super skill scripts that act on the CharacterModel of their own object. DoSuperSkill sets
 * the active flag and starts effects or event handlers; RemoveSuperSkill clears the flag and stops
 * them only if it was set, so a second removal does nothing. The accumulating scripts share one
 * course: Listen ties NextStage to an event of the fighter, each such event lights one more
 * effect, and OnStartSuperSkill puts them all out again.
 */
#include "presentation/skills/ModelSuperSkills.h"

#include "core/sound/SoundManager.h"
#include "data/battle/BattleRound.h"
#include "presentation/ICurrentBattle.h"
#include "presentation/targets/ArTargetsController.h"

namespace Skarn {

// The model is bound here as a reference, so the CharacterModel must be on the object before the
// script is added.
ModelSuperSkill::ModelSuperSkill(const ScriptRecord& record)
    : CustomSuperSkill(record.isLongSuperSkill)
    , m_model(*Object().GetComponent<CharacterModel>())
{
}

void ModelSuperSkill::PlayCustomSound() const
{
    PlayCharacterActionSfx(m_model.CharId(), ECharacterActionSfxType::Custom, false);
}

EnemyBlockSuperSkill::EnemyBlockSuperSkill(const ScriptRecord& record, LongSuperSkillParams longSuperSkillParams)
    : ModelSuperSkill(record)
    , m_longSuperSkillParams(std::move(longSuperSkillParams))
    , m_ignoreEnemyIds(record.ignoreEnemyIds)
{
}

void EnemyBlockSuperSkill::DoSuperSkill()
{
    const BattleRound* round = ICurrentBattle::Get() ? ICurrentBattle::Get()->LastRound() : nullptr;
    const CardTargets* registry = ArTargetsController::CardTargets();
    // Null without a finished lookup of both round and registry, so the check below also guards
    // the later use of `round`.
    const CardTargets::Target enemy = round && registry ? registry->GetEnemyTarget(m_model.Owner()) : nullptr;
    if (!enemy || enemy->charId == m_model.CharId() || std::ranges::count(m_ignoreEnemyIds, enemy->charId) > 0)
        return;

    // One negated action of the enemy's owner in the last round is enough; negated actions of
    // other owners do not count.
    const bool wasNegated = std::ranges::any_of(round->Actions, [&enemy](const BattleAction& action) {
        return action.SkillState == ESkillState::SkillNegated && action.OwnerId == enemy->ownerId;
    });
    if (!wasNegated)
        return;
    Activate();
    m_model.StartLongSuperSkill(m_longSuperSkillParams);
    PlayCustomSound();
}

AccumSuperSkill::AccumSuperSkill(const ScriptRecord& record)
    : ModelSuperSkill(record)
    , m_particleSystems(CreateEffects(record.stages, m_model.ModelsRoot()))
    , m_numberOfActuation(record.numberOfActuation)
{
}

void AccumSuperSkill::DoSuperSkill()
{
    // A new activation starts from nothing: no short skill counted, and the first effect next in
    // line.
    m_countActuation = 0;
    m_stage = 0;
    Activate();
    // Without a slot there are no events to hear, so the script is active but no stage ever
    // lights.
    if (Character* fighter = Fighter()) {
        Listen(*fighter, true);
        fighter->onStartSuperSkill.Add(this, &AccumSuperSkill::OnStartSuperSkill);
    }
}

void AccumSuperSkill::RemoveSuperSkill()
{
    if (!Deactivate())
        return;
    if (Character* fighter = Fighter()) {
        Listen(*fighter, false);
        fighter->onStartSuperSkill.RemoveAll(this);
    }
    StopVfx(m_particleSystems);
}

void AccumSuperSkill::NextStage()
{
    // With three effects the first three calls play numbers 0, 1 and 2. Further calls play nothing
    // until a short super skill sets the stage back to 0.
    if (m_stage < m_particleSystems.size())
        PlayVfxAfter(*this, 0, m_particleSystems[m_stage]);
    ++m_stage;
}

void AccumSuperSkill::OnStartSuperSkill(ESuperSkillGroup group)
{
    if (group != ESuperSkillGroup::Short)
        return;
    ++m_countActuation;
    m_stage = 0;
    // With a limit of 2, the first short skill puts the effects out and lets them build up again,
    // and the second ends the script.
    if (m_numberOfActuation != 0 && m_countActuation >= m_numberOfActuation)
        RemoveSuperSkill();
    else
        StopVfx(m_particleSystems);
}

void Fallen4LegendAccumSuperSkill::Listen(Character& fighter, bool isListening)
{
    // This event holds a single handler, which is replaced by assignment, unlike the lists that
    // the other events keep.
    fighter.onGotDamage = nullptr;
    if (isListening)
        fighter.onGotDamage = Guard([this] { NextStage(); });
}

void Samurai3AccumSuperSkill::Listen(Character& fighter, bool isListening)
{
    // Removing first keeps a single handler when listening is started twice; with two, one attack
    // would advance two stages.
    fighter.onStartAttack.RemoveAll(this);
    if (isListening)
        fighter.onStartAttack.Add(this, [this] { NextStage(); });
}

Jinn4LegendColorSuperSkill::Jinn4LegendColorSuperSkill(const ScriptRecord& record)
    : ModelSuperSkill(record)
    , m_particlesForColor(CreateEffects(record.effects, m_model.ModelsRoot()))
    , m_skillColors(record.skillColors)
{
}

void Jinn4LegendColorSuperSkill::DoSuperSkill()
{
    Activate();
    auto match = m_skillColors.end();
    // Only the first long skill decides the colour. Without a slot, an active skill or a listed
    // colour, `match` stays at the end and the effects keep the colour they have.
    if (Fighter() && !Fighter()->LongActiveSkills().empty())
        match = std::ranges::find(m_skillColors, Fighter()->LongActiveSkills().front(), &Jinn4SkillColor::skillId);

    // The record lists these effects only here, so it falls to the script to start them.
    for (ParticleSystem* effect : m_particlesForColor) {
        if (effect && match != m_skillColors.end())
            effect->SetStartColor(match->color);
        PlayVfxAfter(*this, 0, effect);
    }
}

void Jinn4LegendColorSuperSkill::RemoveSuperSkill()
{
    if (Deactivate())
        StopVfx(m_particlesForColor);
}

// CreateEntrance uses m_summRoot and m_model while the members are being initialised, so
// m_summRoot must stay declared ahead of m_spawn and m_remove.
SummFallen3SuperSkill::SummFallen3SuperSkill(const ScriptRecord& record, GameObject& summRoot)
    : ModelSuperSkill(record)
    , m_summRoot(summRoot)
    , m_spawn(CreateEntrance(record.spawnEffect, record.spawnEffects))
    , m_remove(CreateEntrance(record.removeEffect, record.removeEffects))
    , m_hideDelay(record.hideDelay)
{
    m_summRoot.SetActive(false);
}

SummFallen3SuperSkill::Entrance SummFallen3SuperSkill::CreateEntrance(
    const CustomEffectRecord& custom, const std::vector<EffectRecord>& effects)
{
    Entrance entrance{CharacterCustomEffect::Create(custom, m_summRoot), {}};
    if (entrance.customEffect)
        entrance.customEffect->Init(m_summRoot);
    for (const EffectRecord& effect : effects)
        entrance.delayedVfx.emplace_back(CreateEffect(effect, m_model.ModelsRoot()), effect.delay);
    return entrance;
}

void SummFallen3SuperSkill::DoSuperSkill()
{
    Activate();
    if (Character* fighter = Fighter())
        m_attackStarted = fighter->onStartAttack.Subscribe([this] { StartRoutine(PlayAttackSounds()); });
    // A dismissal that is still under way must not take the new companion with it.
    m_hiding.Stop();
    if (m_remove.customEffect)
        m_remove.customEffect->ResetEffect();
    // The companion is shown before its entrance is played, since the constructor and each
    // dismissal leave its root inactive.
    m_summRoot.SetActive(true);
    Play(m_spawn);
}

void SummFallen3SuperSkill::RemoveSuperSkill()
{
    if (!Deactivate())
        return;
    m_attackStarted.Reset();
    Play(m_remove);
    // The root stays visible while the removal effects play. The handle is kept for DoSuperSkill:
    // with a delay of 2 seconds, a new summons after 1.5 would otherwise vanish half a second
    // later.
    m_hiding = Delay(m_hideDelay, [this] { m_summRoot.SetActive(false); });
}

void SummFallen3SuperSkill::Play(const Entrance& entrance)
{
    if (entrance.customEffect)
        entrance.customEffect->StartAnim();
    for (const auto& [vfx, delay] : entrance.delayedVfx)
        PlayVfxAfter(*this, delay, vfx);
}

Routine SummFallen3SuperSkill::PlayAttackSounds()
{
    // The sound is heard three times, at 0, 0.3 and 0.75 seconds after the attack starts.
    static constexpr float pauses[]{0.3f, 0.45f};
    PlayCustomSound();
    for (const float pause : pauses) {
        co_await WaitSeconds(pause);
        PlayCustomSound();
    }
}

} // namespace Skarn
