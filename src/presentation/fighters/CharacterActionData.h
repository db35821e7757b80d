/*
 * Describes each action of a fighter as data: which animators to trigger, which effects to play,
 * and when the hit and the sound come. The model reads these records when a command arrives and
 * starts every entry on its own timer. A super skill has a short and a long part, each with its
 * own enable flag, beside the animations that both share. Scene objects are held weakly, so a
 * record owns none of them.
 */
#pragma once

#include "core/sound/SoundKeys.h"
#include "engine/scene/Animator.h"
#include "presentation/effects/CharacterCustomEffect.h"
#include "presentation/effects/TimedVfx.h"

// A designer record bound to the animators and effects of one model. Times are seconds from the command.
namespace Skarn {

class CustomSuperSkill;

// A part is skipped only when the group names the other one, so Unknow starts both.
enum class ESuperSkillGroup { Unknow = 0, Short = 1, Long = 2 };

struct AnimationParams {
    Weak<Animator> animator;
    float startDelay = 0;
};

struct AttackCharActionData {
    std::string actionId;
    std::string actionAnimatorParam;
    std::vector<AnimationParams> animations;
    std::vector<VfxParams> vfxList;
    float hitTime = 0;
    ECharacterActionSfxType attackSound = ECharacterActionSfxType::Unknown;
};

struct DeathCharActionData {
    std::string actionAnimatorParam = "Death";
    std::vector<Weak<Animator>> modelAnimators;
    std::vector<VfxParams> deathVfxList;
    std::vector<Weak<CharacterCustomEffect>> customDeathEffects;
};

struct SpawnCharActionData {
    Weak<ParticleSystem> spawnVfx;
    float spawnLength = 0;
    Weak<CharacterCustomEffect> customSpawnEffect;
};

struct ShortSuperSkillParams {
    bool isEnable = false;
    std::vector<VfxParams> skillVfxList;
    std::vector<AnimationParams> shortSkillAnimations;
    /// Whether the hit also makes the enemy react.
    bool isHitOnEnemy = false;
    // Counted from the command, independently of the animations' delays.
    float hitSkillTime = 0.5f;
    ECharacterActionSfxType shortSuperSkillSound = ECharacterActionSfxType::Unknown;
};

struct VfxLongParams {
    /// A row of the character table's long effects.
    std::string vfxId;
    float startTimeVfx = 0.2f;
    // If set, the enemy's model creates the effect and looks up the place in its own list.
    bool isOnEnemy = false;
};

// Overrides the parent of one long effect; an id without an entry goes under the model's own
// objects.
struct VfxLongPlace {
    std::string vfxId;
    Weak<GameObject> root;
};

struct LongSuperSkillParams {
    bool isEnable = false;
    std::vector<VfxLongParams> longSkillVfxList;
    std::vector<VfxLongPlace> longSkillVfxPlaces;
    std::vector<VfxParams> additionalSkillVfxList;
    std::vector<AnimationParams> longSkillAnimations;
    Weak<CustomSuperSkill> customSuperSkill;
    ECharacterActionSfxType longSuperSkillSound = ECharacterActionSfxType::Unknown;
};

struct SuperSkillParams {
    static constexpr const char* Trigger = "Skill";

    ShortSuperSkillParams shortSuperSkillParams;
    LongSuperSkillParams longSuperSkillParams;
    /// Triggered for every super skill.
    std::vector<AnimationParams> skillAnimations;
};

} // namespace Skarn
