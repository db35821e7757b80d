#pragma once

#include "presentation/fighters/Character.h"
#include "presentation/fighters/FighterRecord.h"
#include "presentation/skills/CustomSuperSkill.h"

namespace Skarn {

/// A script that sits beside the CharacterModel.
class ModelSuperSkill : public CustomSuperSkill {
protected:
    explicit ModelSuperSkill(const ScriptRecord& record);

    /// Null for a model that is shown without a slot.
    Character* Fighter() const { return m_model.CharacterOwner(); }
    void PlayCustomSound() const;

    CharacterModel& m_model;
};

/// Answers with a long skill of its own when the enemy's skill has been negated.
class EnemyBlockSuperSkill final : public ModelSuperSkill {
public:
    EnemyBlockSuperSkill(const ScriptRecord& record, LongSuperSkillParams longSuperSkillParams);

    void DoSuperSkill() override;
    void RemoveSuperSkill() override { Deactivate(); }

private:
    LongSuperSkillParams m_longSuperSkillParams;
    std::vector<std::string> m_ignoreEnemyIds;
};

/// Lights one effect after another, until a short super skill spends them.
class AccumSuperSkill : public ModelSuperSkill {
public:
    explicit AccumSuperSkill(const ScriptRecord& record);

    void DoSuperSkill() final;
    void RemoveSuperSkill() final;

protected:
    /// Starts or stops calling NextStage.
    virtual void Listen(Character& fighter, bool isListening) = 0;
    void NextStage();

private:
    void OnStartSuperSkill(ESuperSkillGroup group);

    std::vector<Weak<ParticleSystem>> m_particleSystems;
    int m_numberOfActuation; ///< 0 is without limit.
    int m_countActuation = 0;
    size_t m_stage = 0;
};

/// Builds up with every hit taken.
class Fallen4LegendAccumSuperSkill final : public AccumSuperSkill {
public:
    using AccumSuperSkill::AccumSuperSkill;

private:
    void Listen(Character& fighter, bool isListening) override;
};

/// Builds up with every attack.
class Samurai3AccumSuperSkill final : public AccumSuperSkill {
public:
    using AccumSuperSkill::AccumSuperSkill;

private:
    void Listen(Character& fighter, bool isListening) override;
};

/// Shows its effects in the colour of the first active skill.
class Jinn4LegendColorSuperSkill final : public ModelSuperSkill {
public:
    explicit Jinn4LegendColorSuperSkill(const ScriptRecord& record);

    void DoSuperSkill() override;
    void RemoveSuperSkill() override;

private:
    std::vector<Weak<ParticleSystem>> m_particlesForColor;
    std::vector<Jinn4SkillColor> m_skillColors;
};

/// Summons a companion that fights alongside.
class SummFallen3SuperSkill final : public ModelSuperSkill {
public:
    SummFallen3SuperSkill(const ScriptRecord& record, GameObject& summRoot);

    void DoSuperSkill() override;
    void RemoveSuperSkill() override;

private:
    struct Entrance {
        Weak<CharacterCustomEffect> customEffect;
        std::vector<std::pair<Weak<ParticleSystem>, float>> delayedVfx;
    };

    Entrance CreateEntrance(const CustomEffectRecord& custom, const std::vector<EffectRecord>& effects);
    void Play(const Entrance& entrance);
    Routine PlayAttackSounds();

    GameObject& m_summRoot;
    Entrance m_spawn;
    Entrance m_remove;
    float m_hideDelay;
    RoutineHandle m_hiding;
    Subscription m_attackStarted;
};

} // namespace Skarn
