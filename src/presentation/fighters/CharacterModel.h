#pragma once

#include "presentation/fighters/CharacterActionData.h"

#include <map>

namespace Skarn {

class Character;
class CharacterContainer;

/// A fighter's 3D model. It plays each command from its designer data, and calls its slot back at the hit moment.
/// FighterTemplate makes it.
class CharacterModel final : public Component {
public:
    /// The part that turns to face the enemy, along its +Z.
    GameObject& ModelsRoot() const { return m_modelsRoot; }
    GameObject& ModelObj() const { return m_modelObj; }
    GameObject* FloatingDamageRoot() const { return m_floatingDamageRoot; }
    /// Of the figure at rest, for framing it.
    float Height() const { return m_height; }
    bool IsLegendary() const { return m_isLegendary; }
    float SpawnLength() const { return m_spawnCharActionData.spawnLength; }
    Skarn::CharacterCustomEffect* CharacterCustomEffect() const { return m_spawnCharActionData.customSpawnEffect; }
    bool IsHasLongSuperSkill() const { return LongSkill().isEnable; }
    const std::vector<VfxLongParams>& LongVfxList() const { return LongSkill().longSkillVfxList; }
    const std::map<std::string, Weak<ParticleSystem>>& LongSuperSkillEffects() const { return m_longSuperSkillEffects; }

    const std::string& CharId() const { return m_charId; }
    void SetCharId(std::string charId) { m_charId = std::move(charId); }
    Character* CharacterOwner() const { return m_characterOwner; }
    void SetCharacterOwner(Character* character);
    CharacterContainer* Owner() const { return m_owner; }
    void SetOwner(CharacterContainer* newOwner);
    /// For a model that is played without a fighter: the enemy it faces, whom its strikes reach.
    void SetFacedEnemy(GameObject* enemy) { m_facedEnemy = enemy; }

    void StartSpawn();
    void StartSimpleSpawnAfterLegend();
    void ForceSpawn();
    /// Shows the model whole, without the parts that are meant for battles. Put it under a Stage.
    void SetupForUI();

    /// An attack that the model lacks is logged and never hits.
    void StartAttack(const std::string& attackId);
    void DoHit(bool isNeedHitOnEnemy);
    void StartGotDamage();

    void StartSuperSkill(ESuperSkillGroup group);
    void StartShortSuperSkill();
    void StartLongSuperSkill(const LongSuperSkillParams& params);
    /// Only the long effects of one side, at once.
    void StartLongSuperSkill(bool isOnEnemy);
    void StartVfxLong(const std::string& vfxID, bool isOnEnemy);
    void CreateVfxLongDelay(const std::string& vfxID);
    void RemoveVfxLongSuperSkill(const std::string& vfxID);
    void ClearLongSuperSkillEffects();

    void StartDeath();
    void UnDeath();
    /// Without event or sound.
    void PlayDeathAnimAtTime(float normalizedTime);

    Event<> Spawned;
    Event<> Died;
    /// Called after each hit moment.
    std::function<void()> OnHit;

private:
    friend class ModelBuilder;

    const LongSuperSkillParams& LongSkill() const { return m_superSkillParams.longSuperSkillParams; }
    CharacterContainer* EnemySlot() const;
    /// How far the enemy stands, against the distance that the attacks are made for.
    float EnemyReach() const;
    void PlaySound(ECharacterActionSfxType sound) const;
    void PlayAnimation(const AnimationParams& animation, const std::string& trigger);
    void PlaySkillAnimations(const std::vector<AnimationParams>& animations);
    void PlayTimedVfx(const VfxParams& vfx);
    Routine HitDelay(float delay, bool isSuperSkill, bool isNeedHitOnEnemy);
    void SetDeathBool(bool isDead);
    void RunDeathEffects(void (Skarn::CharacterCustomEffect::*operation)());

    GameObject& m_modelsRoot = GameObject::Create("ModelsRoot", &Object());
    GameObject& m_modelObj = GameObject::Create("Figure", &m_modelsRoot);
    /// Holds what the strikes swing or throw at the enemy, stretched along +Z to where the enemy stands.
    GameObject& m_reachRoot = GameObject::Create("Reach", &m_modelsRoot);
    Weak<GameObject> m_floatingDamageRoot;
    std::vector<AttackCharActionData> m_attackActionDataList;
    DeathCharActionData m_deathCharActionData;
    SpawnCharActionData m_spawnCharActionData;
    SuperSkillParams m_superSkillParams;
    Weak<ParticleSystem> m_damagEffect;
    std::vector<Weak<GameObject>> m_hidenObjUI;
    std::vector<Weak<ParticleSystem>> m_hidenVfxAfterDeath;
    float m_height = 0;
    bool m_isLegendary = false;

    std::string m_charId;
    std::map<std::string, Weak<ParticleSystem>> m_longSuperSkillEffects;
    Weak<Character> m_characterOwner;
    Weak<CharacterContainer> m_owner;
    Weak<GameObject> m_facedEnemy;
    bool m_isStartingScript = false;
};

} // namespace Skarn
