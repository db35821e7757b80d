#pragma once

#include "data/battle/EPlayerTeam.h"
#include "presentation/fighters/Character.h"

namespace Skarn {

class Decal;
struct FighterTemplate;

/// The fixed place where one fighter is shown, and the only thing that a battle commands.
class CharacterContainer : public Component {
public:
    enum class ECharState { Unknow = 0, Live = 1, Winner = 2, Dead = 3 };

    /// Receives the slot that was hit, or null when there is no enemy.
    using HitCallback = std::function<void(CharacterContainer*)>;
    using CharacterLoad = Async<Weak<Skarn::Character>>;

    CharacterContainer();

    const std::string& CharId() const { return m_charId; }
    void SetCharId(std::string charId) { m_charId = std::move(charId); }
    std::string LocalizedName() const;
    ECharState CurrentState() const { return m_currentState; }
    bool IsBot() const { return m_isBot; }
    void SetIsBot(bool isBot) { m_isBot = isBot; }
    EPlayerTeam PlayerTeam() const { return m_playerTeam; }
    /// Give the registry's entry its owner first: that decides the colour of the border.
    void SetPlayerTeam(EPlayerTeam team);

    Skarn::Character* Character() const { return m_character; }
    CharacterModel* Model() const { return m_character ? m_character->Model() : nullptr; }
    bool IsModelCreated() const { return Model() != nullptr; }
    float SpawnLength() const { return Model() ? Model()->SpawnLength() : 0; }
    GameObject* FloatingDamageRoot() const { return Model() ? Model()->FloatingDamageRoot() : nullptr; }
    GameObject* GetTransformForFollow() const { return Model() ? &Model()->ModelsRoot() : nullptr; }
    GameObject& ModelRoot() const { return m_modelRoot; }
    GameObject& LegendaryTransformVfxRoot() const { return m_legendaryTransformVfxRoot; }
    const Decal& CardBorderGlow() const { return m_cardBorderGlow; }

    /// Replaces the fighter.
    CharacterLoad CreateCharacter(std::string charId);
    /// Loads the fighter of CharId unless the slot has one; a second caller joins the running load. The load fails if
    /// the slot is cleared meanwhile. The fighter stays invisible until DoSpawnEffects.
    CharacterLoad CreateCharacter();
    /// Takes over a fighter that another slot has let go of with Clear. Only an empty slot does.
    void SetCharacter(Skarn::Character* newCharacter, ECharState charState, EPlayerTeam newPlayerTeam);
    void SetFollowObject(Skarn::Character* followChar);
    void DestroyModel();
    void DestroyCharacter();
    /// Lets go of the fighter without destroying it.
    void Clear();

    void DoSpawnEffects();
    /// A later command replaces the callback of an earlier one that has not hit yet.
    void DoAttack1(HitCallback onHit = {}) { Attack("attack_1", std::move(onHit)); }
    void DoAttack2(HitCallback onHit = {});
    void DoAttack3(HitCallback onHit = {}) { Attack("attack_3", std::move(onHit)); }
    void DoSuperSkill(HitCallback onHit = {});
    /// The model's call at the hit moment.
    void DoDamag(CharacterContainer* target, bool isNeedHitOnEnemy);
    void GotDamage();
    void DoDeath();
    void DoUnDeath();
    void DoWin();
    void ResetStateOnNewRound() { m_currentState = ECharState::Live; }

    /// Returns false, and does not call back, for a fighter that has no legendary form or is in it already.
    bool DoLegendary(std::function<void()> onEndLegendTransform = {});
    void DoTransformToSimple();

    void DoActivateSuperSkill(std::vector<EEffectType> activeSkills);
    void DoActivateSuperSkillSelf();
    void DoActivateSuperSkillOnEnemy();
    void RemoveSuperSkillEffects(bool withLegendaryTransform);

private:
    struct LegendaryTransformVfxData {
        std::string charId;
        Weak<ParticleSystem> vfx;
        float delayChangeToLegendaryModel = 0;
    };

    struct Loading {
        std::string charId;
        CharacterLoad result;
    };

    void Adopt(Skarn::Character& character);
    void FinishLoading(const Async<FighterTemplate>& load);
    void DropLoading();
    void Attack(const std::string& attackType, HitCallback onHit);
    bool IsMine() const;

    bool CanTransform(bool toLegendary) const;
    void StartTransformation(bool toLegendary);
    Routine Transform(bool toLegendary);
    void ChangeForm(const FighterTemplate& form, bool toLegendary);
    const LegendaryTransformVfxData* GetLegendaryTransformVfx();
    void ActivateSuperSkills();
    void StartSuperSkillsSelf();

    GameObject& m_modelRoot = GameObject::Create("ModelRoot", &Object());
    GameObject& m_legendaryTransformVfxRoot = GameObject::Create("LegendaryTransformVfxRoot", &Object());
    GameObject& m_cardBorderRoot = GameObject::Create("CardBorder", &Object());
    Decal& m_cardBorderGlow;

    std::string m_charId;
    EPlayerTeam m_playerTeam = EPlayerTeam::Unknown;
    ECharState m_currentState = ECharState::Unknow;
    bool m_isBot = false;
    Weak<Skarn::Character> m_character;
    Weak<Skarn::Character> m_followChar;
    HitCallback m_onHit;

    std::shared_ptr<Loading> m_loading;
    LegendaryTransformVfxData m_instantiatedLegendTransformVfx;
    RoutineHandle m_transformation;
    bool m_isTransformingToLegendary = false;
    std::vector<std::function<void()>> m_onEndLegendTransform;
};

/// A slot on a printed card, or on a bot's root.
class ARChar final : public CharacterContainer { };

/// A slot on the stand.
class StandChar final : public CharacterContainer { };

} // namespace Skarn
