#pragma once

#include "data/battle/RoundEvent.h"
#include "data/records/RADaziderData.h"

#include <map>

namespace Skarn {

/// Marks an action that overlaps the next one.
struct ParallelActionStruct {
    int Index = 0;
    /// Seconds until the next action starts.
    float Offset = 0;

    void MapJson(JsonMapper& json);
};

/// One step of a round: an attack, a skill, a death or a transformation.
struct BattleAction {
    RADaziderData AttackerState;
    RADaziderData DefenderState;
    std::string ActionId;
    /// The participant whose fighter acts.
    std::string OwnerId;
    int ActionIndex = 0;
    /// Seconds to wait after starting the action.
    float Duration = 0;
    EEffectType ActionType{};
    int ActionValue = 0;
    int ActionDamage = 0;
    int RawActionValue = 0;
    float ActionFactor = 0;
    std::optional<ParallelActionStruct> ParallelAction;
    std::vector<RoundEvent> Events;
    ESkillState SkillState{};
    std::vector<EEffectType> ActiveSkills;

    static BattleAction Empty() { return {}; }

    int Damage() const { return std::max(ActionValue, ActionDamage); }
    const RADaziderData& GetMyFighter(std::string_view myId) const;
    const RADaziderData& GetEnemyFighter(std::string_view myId) const;
    void MapJson(JsonMapper& json);
};

/// The payload of the Round message.
struct BattleRound {
    std::string WinnerId;
    std::string LoserId;
    /// In playing order.
    std::vector<BattleAction> Actions;
    /// Booster ids by participant id.
    std::map<std::string, std::string> ActiveBoosters;
    std::map<std::string, std::string> PendingBoosters;
    bool InParallelMode = false;
    bool UsesCompactDefinition = false;

    /// One participant's actions, by their index.
    std::vector<BattleAction> GetActions(std::string_view playerId) const;
    /// An empty action for a position outside the list.
    BattleAction GetAction(int idx) const;
    std::string GetActiveBooster(const std::string& playerId) const;
    std::string GetPendingBooster(const std::string& playerId) const;
    void MapJson(JsonMapper& json);
};

} // namespace Skarn
