#pragma once

#include "presentation/targets/CardTargets.h"

namespace Skarn {

class BotDuel;

/// How far the current battle has come, which decides whether a card may bring its fighter.
struct ArBattleState {
    enum class EPhase { Unknow, BattleReady, FighterRequested, Round, EndBattle };

    EPhase Phase = EPhase::Unknow;
    /// The battle waits for the local player's fighter, and none has been sent yet.
    bool AwaitsMyFighter = false;
};

/// The registry of the fighters that stand on printed cards, and of the bots beside them.
///
/// The rules for a found card are in ArTargetsFound.cpp.
class ArTargets final : public CardTargets {
public:
    ArTargets();

    Async<Target> CreateBot(const std::string& charId) override;
    Async<Target> CreateDuelBot(
        const std::string& charId, const std::string& playerId, EPlayerTeam playerTeam) override;
    void TargetFound(GameObject& targetObj, CharacterContainer& slot) override;
    void TargetDestroy(GameObject& targetObj, CharacterContainer& slot) override;
    void CleanAllTargets() override;
    void DestroyBotCharacterModel() override { m_botCharacter.DestroyCharacter(); }
    bool SetEnemyOwner(const Target& entry, const std::vector<BattleParticipant>& participants) override;
    void UpdateOwners(const std::vector<BattleParticipant>& participants) override;
    void CleanUnassignedTargets() override;
    void CleanAllDeadTargets() override;

    Async<Target> AddTarget(GameObject& targetObj, CharacterContainer& slot);
    void SwitchImageTargetObject(const Target& arTargetData, GameObject& newImageTargetObj, ARChar& newArChar);
    /// Removes the fighters whose cards are gone and whom no living player needs.
    void CleanTargets();
    bool IsMyCardExists() const;
    bool IsCanSpawnEnemyCardBeforeDuel(const std::string& charId) const;

    /// Asked whenever a card is found. Without it there is no battle.
    std::function<ArBattleState()> ReadBattleState;

private:
    static std::vector<BattleParticipant> Participants();

    Routine HandleFoundAtEndOfFrame(GameObject* targetObj, ARChar* slot);
    void HandleFound(GameObject& targetObj, ARChar& slot);
    void TargetFoundModelExists(GameObject& targetObj, ARChar& slot);
    Target FindOtherCopy(const GameObject& targetObj, const ARChar& slot, bool isBot) const;
    bool RefuseAtSamePosition(GameObject& targetObj, const ARChar& slot, const std::string& logPrefix);
    bool MakeRoom();
    bool PassesDuelRules(const GameObject& targetObj, const ARChar& slot, ArBattleState::EPhase phase);
    void DropArrival(const GameObject& targetObj);

    void RemoveLost(GameObject& targetObj, CharacterContainer& slot, const std::string& logPrefix);
    Routine SpawnBot(std::string charId, GameObject* root, ARChar* slot, BattleParticipant owner, Async<Target> result);

    /// A top-level object, since that is what a bot moves to stay beside its enemy.
    GameObject& m_botRoot = GameObject::Create("BotRoot");
    ARChar& m_botCharacter;
    BotDuel& m_botDuel;
    /// Found cards that wait for the end of the frame.
    std::map<const GameObject*, RoutineHandle> m_found;
    /// The slots of accepted cards whose fighters are still loading.
    std::map<const GameObject*, Weak<ARChar>> m_arriving;
};

} // namespace Skarn
