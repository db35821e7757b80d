/*
 * Holds what a designer writes about a fighter as plain values, with no scene objects in it.
 * FromJsonText fills the tree from FighterRecord downwards, FighterTemplate keeps it beside the
 * loaded models, and ModelBuilder reads it to create effects, attacks, parts and scripts. Some
 * records are shared by uses that read different members, so a filled member can matter in one
 * place and do nothing in another. The initial values are what a member holds until its MapJson
 * sets it.
 */
#pragma once

#include "core/helpers/JsonMapper.h"
#include "core/sound/SoundKeys.h"
#include "data/stats/EEffectType.h"

#include <QColor>
#include <QVector3D>

// The designer record of a fighter or booster, as docs/content.md describes it.
namespace Skarn {

/// A particle effect with its place, look and timing.
struct EffectRecord {
    void MapJson(JsonMapper& json);

    std::string effect;
    QVector3D position;
    QColor color;
    float scale = 1;
    float start = 0.2f;
    float duration = 1;
    float delay = 0;
    bool hideAfterFinish = false;
};

enum class ECustomEffectType { None, MaterialParameterAnim, ScaleAnimEffect };
// Repeats the enumerators in their order, so a new one belongs in both lines.
SKARN_ENUM_NAMES(ECustomEffectType, None, MaterialParameterAnim, ScaleAnimEffect);

/// The members of both kinds of CharacterCustomEffect.
struct CustomEffectRecord {
    void MapJson(JsonMapper& json);

    ECustomEffectType type = ECustomEffectType::None;
    std::vector<QVector3D> curve; ///< Time in X, value in Y.
    float speed = 1;
    float startValue = 0;
    bool needInitValue = true;
    float startDelay = 0;
    float scaleTime = 1;
    QVector3D scaleEndValues{1, 1, 1};
};

/// An attack, or the short super skill.
struct StrikeRecord {
    void MapJson(JsonMapper& json);

    // ModelBuilder uses it both as the attack's id and as the name of its animator state. It does
    // not read the one of the short super skill.
    std::string actionId;
    // Read for attacks only; the super skill gets one animator state, made from
    // FighterRecord::SuperSkill::clip.
    std::string clip;
    // Read for the short super skill only, as is hitOnEnemy; an attack is bound whatever they say.
    bool enabled = false;
    float hitTime = 0.5f;
    bool hitOnEnemy = false;
    ECharacterActionSfxType sound = ECharacterActionSfxType::Unknown;
    std::vector<EffectRecord> effects;
};

/// A row of the long effect table: when and on whom it starts, or where it sits.
struct LongEffectRecord {
    void MapJson(JsonMapper& json);

    std::string id;
    float start = 0.2f;
    bool onEnemy = false;
    QVector3D position;
};

struct LongSkillRecord {
    void MapJson(JsonMapper& json);

    bool enabled = false;
    ECharacterActionSfxType sound = ECharacterActionSfxType::Unknown;
    std::vector<EffectRecord> effects;
    std::vector<LongEffectRecord> longEffects;
    std::vector<LongEffectRecord> places;
};

struct Jinn4SkillColor {
    void MapJson(JsonMapper& json);

    EEffectType skillId = EEffectType::Unknown;
    QColor color;
};

enum class EScriptType {
    None,
    DoppelgangerSuperSkill,
    EnemyBlockSuperSkill,
    Fallen4LegendAccumSuperSkill,
    Samurai3AccumSuperSkill,
    Jinn4LegendColorSuperSkill,
    SummFallen3SuperSkill,
};
SKARN_ENUM_NAMES(EScriptType, None, DoppelgangerSuperSkill, EnemyBlockSuperSkill, Fallen4LegendAccumSuperSkill,
    Samurai3AccumSuperSkill, Jinn4LegendColorSuperSkill, SummFallen3SuperSkill);

/// The members of every kind of CustomSuperSkill.
struct ScriptRecord {
    void MapJson(JsonMapper& json);

    EScriptType type = EScriptType::None;
    bool isLongSuperSkill = true;

    EffectRecord transformEffect;
    EffectRecord indicatorEffect;
    float delayChangeModel = 0;
    ECharacterActionSfxType sound = ECharacterActionSfxType::SuperSkill;

    // Bound for EnemyBlockSuperSkill alone, and separate from the fighter's own
    // SuperSkill::longSkill.
    LongSkillRecord longSkill;
    std::vector<std::string> ignoreEnemyIds;

    std::vector<EffectRecord> stages;
    int numberOfActuation = 0;

    std::vector<EffectRecord> effects;
    std::vector<Jinn4SkillColor> skillColors;

    // Must equal the name of one of the fighter's parts, or SummFallen3SuperSkill is not added.
    std::string companion;
    CustomEffectRecord spawnEffect;
    CustomEffectRecord removeEffect;
    std::vector<EffectRecord> spawnEffects;
    std::vector<EffectRecord> removeEffects;
    float hideDelay = 0.5f;
};

/// A small model of its own under the fighter.
struct PartRecord {
    struct Spin {
        void MapJson(JsonMapper& json);

        float speed = 0;
        QVector3D axis;
    };

    void MapJson(JsonMapper& json);

    std::string name;
    // An asset key. FighterTemplate::Load collects it together with the figure's, so parts with
    // the same model share one load.
    std::string model;
    // Relative to the figure, or to ModelsRoot if the part is the script's companion.
    QVector3D position;
    bool hiddenInUi = false;
    // Without a value the part gets no Rotator.
    std::optional<Spin> rotator;
};

struct FighterRecord {
    struct Spawn {
        void MapJson(JsonMapper& json);

        EffectRecord effect;
        float length = 0;
        CustomEffectRecord customEffect;
    };

    struct Death {
        void MapJson(JsonMapper& json);

        std::string clip;
        std::vector<EffectRecord> effects;
        std::vector<CustomEffectRecord> customEffects;
    };

    struct SuperSkill {
        void MapJson(JsonMapper& json);

        std::string clip;
        StrikeRecord shortSkill;
        LongSkillRecord longSkill;
        ScriptRecord script;
    };

    struct IdleEffect {
        void MapJson(JsonMapper& json);

        float time = 0;
        EffectRecord effect;
    };

    void MapJson(JsonMapper& json);

    std::string model;
    bool isLegendary = false;
    float height = 1;
    float radius = 0;
    std::optional<QVector3D> floatingDamageRoot;
    EffectRecord damageEffect;
    Spawn spawn;
    std::vector<StrikeRecord> attacks;
    Death death;
    SuperSkill superSkill;
    std::vector<EffectRecord> ambientEffects;
    std::vector<PartRecord> parts;
    // Takes effect only if the figure's model has clips, since it needs their Animator.
    std::optional<IdleEffect> idleEffect;
    /// All that a booster has besides its model.
    std::vector<EffectRecord> effects;
};

} // namespace Skarn
