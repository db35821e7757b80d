#pragma once

#include "presentation/ICurrentBattle.h"
#include "presentation/fighters/CharacterContainer.h"

namespace Skarn {

class ArImageTarget;

/// Knows which fighters stand on the table, on what, in which slot and for which player.
class CardTargets : public Component {
public:
    struct TargetData {
        bool IsBot() const { return character && character->IsBot(); }
        bool IsDead() const { return character && character->CurrentState() == CharacterContainer::ECharState::Dead; }
        /// Moves the entry and its fighter, with its state, team and enemy, to another slot.
        void MoveTo(GameObject& newTargetObj, Weak<ArImageTarget> newImageTarget, CharacterContainer& newSlot);

        std::string charId;
        /// What the fighter stands on: a card's object, a stand slot's, or a bot's root.
        Weak<GameObject> targetObj;
        /// Null on the stand and for bots.
        Weak<ArImageTarget> arImageTarget;
        Weak<CharacterContainer> character;
        /// Empty while unassigned.
        std::string ownerId;
    };

    /// The registry's own entry, or null. One that is kept stays valid after its removal.
    using Target = std::shared_ptr<TargetData>;

    /// In the order of their arrival. Copy the list before a loop that may remove entries.
    const std::vector<Target>& Targets() const { return m_targets; }
    int AllTargetsCount() const { return static_cast<int>(m_targets.size()); }
    int FightersTargetsCount() const { return AllTargetsCount(); }
    int TargetsWithoutBotCount() const;

    // Each gives the first match.
    Target FindTarget(const std::function<bool(const TargetData&)>& matches) const;
    Target GetTargetByOwnerId(const std::string& ownerId) const;
    Target GetTargetWithoutOwner() const { return GetTargetByOwnerId({}); }
    Target GetBotTarget() const { return FindTarget(&TargetData::IsBot); }
    Target GetEnemyTarget(const std::string& ownerId) const;
    Target GetEnemyTarget(const CharacterContainer* slot) const;
    Target GetTarget(const CharacterContainer* slot) const;
    Target GetTarget(const std::string& ownerId, const std::string& charId) const;
    Target GetTarget(EPlayerTeam team) const;
    Target GetTargetOn(const GameObject& targetObj) const;
    Target GetRandomTarget() const;
    Target GetTargetForPreviewTutorial() const { return m_targets.empty() ? nullptr : m_targets.back(); }

    bool IsLegendaryExists() const;
    void TransformToLegendaryAll();
    void LogTargets() const;

    virtual Async<Target> CreateBot(const std::string& charId) = 0;
    virtual Async<Target> CreateDuelBot(
        const std::string& charId, const std::string& playerId, EPlayerTeam playerTeam) = 0;
    virtual void TargetFound(GameObject& targetObj, CharacterContainer& slot) = 0;
    virtual void TargetDestroy(GameObject& targetObj, CharacterContainer& slot) = 0;
    virtual void CleanAllTargets() = 0;
    virtual void DestroyBotCharacterModel() { }
    virtual bool SetEnemyOwner(const Target&, const std::vector<BattleParticipant>&) { return false; }
    virtual void UpdateOwners(const std::vector<BattleParticipant>&) { }
    virtual void CleanUnassignedTargets() { }
    virtual void CleanDeadTarget(const std::string& playerId, bool withBot);
    virtual void CleanAllDeadTargets() { }

    /// Raises nothing, now or later, for a fighter whose model does not exist.
    void InvokeCharacterAdded(const Target& entry);
    void InvokeCharacterDestroyed(const std::string& charId) { onCharacterDestroyed.Raise(charId); }

    Event<Target> onCharacterAdded;
    Event<std::string> onCharacterDestroyed;

protected:
    /// Loads the slot's fighter and then appends its entry. Fails, adding nothing, if the load fails or is dropped.
    Async<Target> AppendWhenLoaded(GameObject& targetObj, CharacterContainer& slot);
    /// Destroys the fighter and removes the entry, without an event.
    void DestroyTarget(const Target& entry);
    /// The same for each match, which is logged as `logPrefix`, its fighter id and `logSuffix`.
    void DestroyTargets(const std::function<bool(const TargetData&)>& matches, const std::string& logPrefix,
        const std::string& logSuffix = {});
    /// The same for every entry. Fighters that AppendWhenLoaded is still waiting for are dropped.
    void DestroyAllTargets();

    std::vector<Target> m_targets;

private:
    std::vector<Weak<CharacterContainer>> m_loadingSlots;
};

} // namespace Skarn
