/*
 * Performs a fighter's actions on its model by starting animations, particles and sounds, each
 * after its own delay. Attacks and the short super skill end in HitDelay, which raises the
 * fighter's hit event and then tells the slot whom it hit. Long effects are kept by id in
 * m_longSuperSkillEffects until they are replaced or cleared, and those meant for the enemy are
 * kept by the enemy's model. Moves designed for a fixed distance are stretched by EnemyReach to
 * the enemy's real one.
 */
#include "presentation/fighters/CharacterModel.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/Format.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Log.h"
#include "engine/scene/ModelRenderer.h"
#include "presentation/fighters/Character.h"
#include "presentation/fighters/CharacterContainer.h"
#include "presentation/skills/CustomSuperSkill.h"
#include "presentation/targets/ArTargetsController.h"

#include <QScopedValueRollback>

#include <cmath>

namespace Skarn {

namespace {

constexpr QVector3D RecoilOffset(0, 0, -0.22f);
constexpr float RecoilSeconds = 0.35f;
/// Long enough for the last particles of a stopped long effect to fade.
constexpr float LongEffectFadeSeconds = 4;
/// Dashes and flights are made for an enemy this far ahead; on cards the enemy stands anywhere.
constexpr float DesignedEnemyDistance = 3;
/// Keeps the stretched space invertible when two fighters stand on one spot.
constexpr float ShortestReach = 0.05f;

} // namespace

void CharacterModel::SetCharacterOwner(Character* character)
{
    m_characterOwner = character;
}

void CharacterModel::SetOwner(CharacterContainer* newOwner)
{
    // Null is ignored, so the last slot stays the owner.
    if (!newOwner)
        return;
    m_owner = newOwner;
    Log::Info(Format("New owner assigned: {0}. {1}", m_charId, newOwner->CharId()));
}

void CharacterModel::StartSpawn()
{
    if (m_spawnCharActionData.spawnVfx)
        m_spawnCharActionData.spawnVfx->Play();
    // The part of the spawn that a return from the legendary form also plays, there without the
    // particles, the event and the sound.
    StartSimpleSpawnAfterLegend();
    Spawned.Raise();
    PlaySound(ECharacterActionSfxType::Spawn);
}

void CharacterModel::StartSimpleSpawnAfterLegend()
{
    if (auto* effect = CharacterCustomEffect())
        effect->StartAnim();
}

void CharacterModel::ForceSpawn()
{
    // Jumps to the end of the spawn effect instead of playing it, as for a dead fighter that
    // changes form.
    if (auto* effect = CharacterCustomEffect())
        effect->ForceEndAnim();
}

void CharacterModel::SetupForUI()
{
    for (ModelRenderer* renderer : m_modelObj.GetComponentsInChildren<ModelRenderer>())
        renderer->SetProgress(1);
    for (GameObject* hidden : m_hidenObjUI)
        hidden->SetActive(false);
}

void CharacterModel::StartAttack(const std::string& attackId)
{
    const auto attack = std::ranges::find(m_attackActionDataList, attackId, &AttackCharActionData::actionId);
    // No hit is scheduled for an unknown id, so the slot's callback stays pending until a later
    // command replaces it.
    if (attack == m_attackActionDataList.end()) {
        Log::Warning("Dont exists attackCharActionData for: " + m_charId + " " + attackId);
        return;
    }
    // Stretches along z only, and is measured once at the command. Each animator measures again
    // when its own delay ends.
    m_reachRoot.SetLocalScale({1, 1, EnemyReach()});
    for (const AnimationParams& animation : attack->animations) {
        if (animation.animator->IsActive())
            PlayAnimation(animation, attack->actionAnimatorParam);
    }
    for (const VfxParams& vfx : attack->vfxList) {
        if (vfx.psVfx && vfx.psVfx->IsActive())
            PlayTimedVfx(vfx);
    }
    // The hit has its own timer and comes even if no animator or effect was active.
    StartRoutine(HitDelay(attack->hitTime, false, true));
    PlaySound(attack->attackSound);
}

Routine CharacterModel::HitDelay(float delay, bool isSuperSkill, bool isNeedHitOnEnemy)
{
    co_await WaitSeconds(delay);
    // The event is raised before DoHit, so its listeners hear of the hit before the slot's
    // callback runs and the enemy reacts.
    if (m_characterOwner)
        isSuperSkill ? m_characterOwner->ShortSkillHit() : m_characterOwner->AttackHit();
    DoHit(isNeedHitOnEnemy);
}

void CharacterModel::DoHit(bool isNeedHitOnEnemy)
{
    // The enemy is looked up at the hit, not at the command. With no enemy the slot is still
    // called, with null.
    if (m_owner)
        m_owner->DoDamag(EnemySlot(), isNeedHitOnEnemy);
    ActionHelpers::SafeInvoke(OnHit);
}

void CharacterModel::StartGotDamage()
{
    if (m_damagEffect)
        m_damagEffect->Restart();
    for (ModelRenderer* renderer : m_modelObj.GetComponentsInChildren<ModelRenderer>())
        renderer->Flash();
    // The model jumps back at once and then eases to its origin, so a new hit starts again from
    // the full offset.
    m_modelObj.SetLocalPosition(RecoilOffset);
    Tween::Move(m_modelObj, {}, RecoilSeconds).Ease(QEasingCurve::InOutQuad);
    PlaySfx(ESfxType::Hit);
}

void CharacterModel::StartSuperSkill(ESuperSkillGroup group)
{
    PlaySkillAnimations(m_superSkillParams.skillAnimations);
    // Each part is left out only for the other's group, so Unknow plays both, as far as their
    // enable flags allow.
    if (group != ESuperSkillGroup::Long)
        StartShortSuperSkill();
    if (group != ESuperSkillGroup::Short)
        StartLongSuperSkill(LongSkill());
    PlaySound(ECharacterActionSfxType::SuperSkill);
}

void CharacterModel::StartShortSuperSkill()
{
    const ShortSuperSkillParams& skill = m_superSkillParams.shortSuperSkillParams;
    if (!skill.isEnable)
        return;
    m_reachRoot.SetLocalScale({1, 1, EnemyReach()});
    PlaySkillAnimations(skill.shortSkillAnimations);
    for (const VfxParams& vfx : skill.skillVfxList)
        PlayTimedVfx(vfx);
    PlaySound(skill.shortSuperSkillSound);
    StartRoutine(HitDelay(skill.hitSkillTime, true, skill.isHitOnEnemy));
}

void CharacterModel::StartLongSuperSkill(const LongSuperSkillParams& params)
{
    if (!params.isEnable)
        return;
    PlaySkillAnimations(params.longSkillAnimations);
    for (const VfxParams& vfx : params.additionalSkillVfxList)
        PlayTimedVfx(vfx);
    // The entry is copied into the callback, because params may be gone when the delay ends.
    for (const VfxLongParams& vfx : params.longSkillVfxList)
        RunAfter(*this, vfx.startTimeVfx, [this, vfx] { StartVfxLong(vfx.vfxId, vfx.isOnEnemy); });

    // A script may play a long skill of its own, which must not start that script again.
    if (params.customSuperSkill && params.customSuperSkill->IsLongSuperSkill() && !m_isStartingScript) {
        // Restores the flag on every way out, so a later super skill can start the script again.
        const QScopedValueRollback starting(m_isStartingScript, true);
        params.customSuperSkill->DoSuperSkill();
    }
    PlaySound(LongSkill().longSuperSkillSound);
}

// Starts the effects of one side at once, without their delays, the animations or the script.
void CharacterModel::StartLongSuperSkill(bool isOnEnemy)
{
    for (const VfxLongParams& vfx : LongVfxList()) {
        if (vfx.isOnEnemy == isOnEnemy)
            StartVfxLong(vfx.vfxId, isOnEnemy);
    }
}

void CharacterModel::StartVfxLong(const std::string& vfxID, bool isOnEnemy)
{
    // An effect on the enemy is created by the enemy's model, so it uses the places listed there
    // and ends when that model clears its effects. Without an enemy model nothing is shown.
    if (!isOnEnemy)
        CreateVfxLongDelay(vfxID);
    else if (const CharacterContainer* enemy = EnemySlot(); enemy && enemy->Model())
        enemy->Model()->CreateVfxLongDelay(vfxID);
}

void CharacterModel::CreateVfxLongDelay(const std::string& vfxID)
{
    // Starting the same id again replaces the running effect instead of adding a second one.
    RemoveVfxLongSuperSkill(vfxID);
    const SuperSkillLongVfxInfo* row = SkarnSettings::Instance()->CharactersSettings().GetLongSuperSkill(vfxID);
    if (!row)
        return;

    // A scaled effect goes under the models' root and takes its scale. A place listed for this id
    // overrides either choice.
    GameObject* parent = row->isScaled ? &m_modelsRoot : &Object();
    const auto& places = LongSkill().longSkillVfxPlaces;
    if (const auto place = std::ranges::find(places, vfxID, &VfxLongPlace::vfxId); place != places.end())
        parent = place->root;

    ParticleSystem& effect = ParticleSystem::Create(row->vfxTemplate, *parent);
    effect.Play();
    m_longSuperSkillEffects[vfxID] = &effect;
}

void CharacterModel::RemoveVfxLongSuperSkill(const std::string& vfxID)
{
    // The entry may be missing, or its effect may have been destroyed already; both are passed
    // over.
    if (const auto entry = m_longSuperSkillEffects.extract(vfxID); entry && entry.mapped())
        entry.mapped()->Object().Destroy();
}

void CharacterModel::ClearLongSuperSkillEffects()
{
    // The map is emptied at once, so a skill that starts again during the fade gets a new effect,
    // and the delayed destroy removes only the old one.
    for (const auto& entry : std::exchange(m_longSuperSkillEffects, {})) {
        if (ParticleSystem* effect = entry.second) {
            effect->Stop();
            effect->Delay(LongEffectFadeSeconds, [effect] { effect->Object().Destroy(); });
        }
    }
    if (CustomSuperSkill* script = LongSkill().customSuperSkill; script && script->IsLongSuperSkill())
        script->RemoveSuperSkill();
}

void CharacterModel::StartDeath()
{
    SetDeathBool(true);
    for (const VfxParams& vfx : m_deathCharActionData.deathVfxList)
        PlayTimedVfx(vfx);
    RunDeathEffects(&Skarn::CharacterCustomEffect::StartAnim);
    Died.Raise();
    StopVfx(m_hidenVfxAfterDeath);
    PlaySound(ECharacterActionSfxType::Death);
}

void CharacterModel::UnDeath()
{
    SetDeathBool(false);
    RunDeathEffects(&Skarn::CharacterCustomEffect::ResetEffect);
}

// Shows a death that has already happened, without the timed effects, the event or the sound of
// StartDeath. The bool is set as well as the animation, so the animator's parameters agree with
// the pose.
void CharacterModel::PlayDeathAnimAtTime(float normalizedTime)
{
    StopVfx(m_hidenVfxAfterDeath);
    SetDeathBool(true);
    for (Animator* animator : m_deathCharActionData.modelAnimators)
        animator->Play("Death", normalizedTime);
    RunDeathEffects(&Skarn::CharacterCustomEffect::StartAnim);
}

void CharacterModel::SetDeathBool(bool isDead)
{
    // A fighter falls where it stands, whoever it fought.
    for (Animator* animator : m_deathCharActionData.modelAnimators) {
        animator->SetRootMotionScale({1, 1, 1});
        animator->SetBool(m_deathCharActionData.actionAnimatorParam, isDead);
    }
}

// Takes the operation as a member pointer, so that starting and resetting share one loop, which
// skips destroyed effects.
void CharacterModel::RunDeathEffects(void (Skarn::CharacterCustomEffect::*operation)())
{
    for (auto& effect : m_deathCharActionData.customDeathEffects) {
        if (effect)
            (effect.Get()->*operation)();
    }
}

CharacterContainer* CharacterModel::EnemySlot() const
{
    // Asked anew on each call, since the registry's pairing can change between a command and its
    // hit. Null without a registry, an entry or a slot in it.
    const CardTargets* registry = ArTargetsController::CardTargets();
    const CardTargets::Target enemy = registry ? registry->GetEnemyTarget(m_owner.Get()) : nullptr;
    return enemy ? enemy->character.Get() : nullptr;
}

float CharacterModel::EnemyReach() const
{
    // Only the enemy that the model turns to stands ahead of it.
    const Character* enemy = m_characterOwner ? m_characterOwner->FollowChar() : nullptr;
    // The followed fighter comes first, then m_facedEnemy. With neither, the factor 1 leaves moves
    // at their designed length.
    const GameObject* target = enemy ? enemy->GetTransformForFollow() : m_facedEnemy.Get();
    if (!target)
        return 1;
    // Measured in the model's own space, so the scale of its parents cancels out, and height is
    // ignored. A target at (3, 1, 4) is 5 away and gives 5 / 3, about 1.67; one on the same spot
    // gives 0, raised to 0.05.
    const QVector3D ahead = m_modelsRoot.WorldMatrix().inverted().map(target->Position());
    return std::max(ShortestReach, std::hypot(ahead.x(), ahead.z()) / DesignedEnemyDistance);
}

void CharacterModel::PlaySound(ECharacterActionSfxType sound) const
{
    PlayCharacterActionSfx(m_charId, sound, m_isLegendary);
}

void CharacterModel::PlayAnimation(const AnimationParams& animation, const std::string& trigger)
{
    // The weak reference and the trigger are copied, because the animator can be destroyed during
    // the delay. The reach is taken when the animation starts, since the fighters may have moved.
    RunAfter(*this, animation.startDelay, [this, animator = animation.animator, trigger] {
        if (!animator)
            return;
        animator->SetRootMotionScale({1, 1, EnemyReach()});
        animator->SetTrigger(trigger);
    });
}

void CharacterModel::PlaySkillAnimations(const std::vector<AnimationParams>& animations)
{
    for (const AnimationParams& animation : animations)
        PlayAnimation(animation, SuperSkillParams::Trigger);
}

void CharacterModel::PlayTimedVfx(const VfxParams& vfx)
{
    PlayVfxAfter(*this, vfx.startTimeVfx, vfx.psVfx);
    // Counted from the command, not from the effect's start: with a start of 0.5 s and a duration
    // of 2 s it plays for 1.5 s. Stop lets the live particles fade, and Clear removes them at
    // once.
    Delay(vfx.durationVfx, [vfx] {
        if (!vfx.psVfx)
            return;
        vfx.psVfx->Stop();
        if (vfx.isVfxHideAfterFinish)
            vfx.psVfx->Clear();
    });
}

} // namespace Skarn
