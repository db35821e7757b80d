#pragma once

#include "data/stats/EEffectType.h"
#include "engine/Async.h"
#include "presentation/fighters/CharacterModel.h"

namespace Skarn {

/// A loaded fighter. It joins its slot to its model and its scripted super skill, and keeps the model facing the enemy.
class Character final : public Component {
public:
    Character(CharacterModel& characterModel, Skarn::CustomSuperSkill* customSuperSkill);

    CharacterModel* Model() const { return m_characterModel; }
    Skarn::CustomSuperSkill* CustomSuperSkill() const { return m_customSuperSkill; }
    GameObject* GetTransformForFollow() const { return m_characterModel ? &m_characterModel->ModelsRoot() : nullptr; }

    const std::string& CharId() const { return m_charId; }
    void SetCharId(std::string charId);
    CharacterContainer* Owner() const { return m_owner; }
    void SetOwner(CharacterContainer* newOwner);
    /// The top-level object that holds the owner: what is moved to place a bot.
    GameObject* ArCharRoot() const { return m_arCharRoot; }
    void SetArCharRoot(GameObject* root) { m_arCharRoot = root; }
    Character* FollowChar() const { return m_followChar; }
    void SetFollowObject(Character* followChar) { m_followChar = followChar; }
    const std::vector<EEffectType>& LongActiveSkills() const { return m_longActiveSkills; }
    void SetLongActiveSkills(std::vector<EEffectType> skills) { m_longActiveSkills = std::move(skills); }

    void DoAttack(const std::string& attackType);
    void DoSuperSkill();
    void DoActivateSuperSkill();
    void ActivateCustomSuperSkill();
    void RemoveCustomSuperSkillEffects();
    void GotDamage();
    void AttackHit() { onHitAttack.Raise(); }
    void ShortSkillHit() { onHitShortSuperSkill.Raise(); }

    /// Loads a fighter's model and puts it under this object, without making it this fighter's.
    Async<Weak<CharacterModel>> CreateModel(const std::string& charId);
    /// Swaps the model once the new one has loaded; if that fails, the old one stays.
    Async<Weak<CharacterModel>> CreateSetModel(const std::string& charId);
    void DestroyModel();

    Event<> onStartAttack;
    Event<ESuperSkillGroup> onStartSuperSkill;
    Event<> onHitAttack;
    Event<> onHitShortSuperSkill;
    /// Called after the damage reaction.
    std::function<void()> onGotDamage;

private:
    void Update() override;
    bool CanRunScript() const;

    Weak<CharacterModel> m_characterModel;
    Weak<Skarn::CustomSuperSkill> m_customSuperSkill;
    std::vector<EEffectType> m_longActiveSkills;
    std::string m_charId;
    Weak<CharacterContainer> m_owner;
    Weak<GameObject> m_arCharRoot;
    Weak<Character> m_followChar;
};

} // namespace Skarn
