#pragma once

#include "engine/Singleton.h"
#include "presentation/boosters/Boosters.h"
#include "presentation/fighters/CharacterContainer.h"

namespace Skarn {

/// What the stand needs of the popup in which the preview's hero is chosen.
class ICharacterSelector {
public:
    std::function<void(const std::string& charId)> OnSelectCharacter;

protected:
    ~ICharacterSelector() = default;
};

/// The arena for play without a camera: two slots that face each other, filled by choosing from a popup.
class StandBattleField final : public Component, public Singleton<StandBattleField> {
public:
    using CharacterCheck = std::function<bool(const std::string& charId)>;

    StandBattleField();

    StandChar& MyCharacterContainer() const { return m_myCharacterContainer; }
    StandChar& EnemyCharacterContainer() const { return m_enemyCharacterContainer; }
    ARBooster& MyBoosterContainer() const { return m_myBoosterContainer; }
    ARBooster& EnemyBoosterContainer() const { return m_enemyBoosterContainer; }
    GameObject& TrackingPoint() const { return m_trackingPoint; }

    /// Opens the list of all heroes in the preview and in training, and the team popup otherwise. Only the list applies
    /// the check.
    void SelectMyCard(CharacterCheck checkCanAddingCharacter = {});
    void SelectEnemyCard(CharacterCheck checkCanAddingCharacter = {});

private:
    void Awake() override { RegisterInstance(); }
    void LateUpdate() override;
    void LoadScenery();
    void SelectCard(StandChar& slot, CharacterCheck check);

    StandChar& m_myCharacterContainer = AddChild<StandChar>("MyStandChar");
    StandChar& m_enemyCharacterContainer = AddChild<StandChar>("EnemyStandChar");
    ARBooster& m_myBoosterContainer = AddChild<ARBooster>("MyBooster");
    ARBooster& m_enemyBoosterContainer = AddChild<ARBooster>("EnemyBooster");
    GameObject& m_trackingPoint = GameObject::Create("TrackingPoint", &Object());
    GameObject& m_scenery = GameObject::Create("Scenery", &Object());
};

} // namespace Skarn
