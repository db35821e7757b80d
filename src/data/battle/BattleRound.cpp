/*
 * Maps a played round and answers lookups on it. BattleRound holds a list of BattleAction, each
 * with both fighters' states, and its getters select by owner, by position or by participant. They
 * return copies, while the fighter getters return references into the action.
 */
#include "data/battle/BattleRound.h"

#include "core/helpers/ListHelpers.h"

namespace Skarn {

void ParallelActionStruct::MapJson(JsonMapper& json)
{
    json("index", Index);
    json("offset", Offset);
}

const RADaziderData& BattleAction::GetMyFighter(std::string_view myId) const
{
    // Any id other than the owner's gets the defender: with owner "a", "a" sees AttackerState and
    // "b" DefenderState. The reference lives only as long as this action.
    return myId == OwnerId ? AttackerState : DefenderState;
}

const RADaziderData& BattleAction::GetEnemyFighter(std::string_view myId) const
{
    return myId == OwnerId ? DefenderState : AttackerState;
}

void BattleAction::MapJson(JsonMapper& json)
{
    json("atk_state", AttackerState);
    json("def_state", DefenderState);
    json("action_id", ActionId);
    json("owner_id", OwnerId);
    json("index", ActionIndex);
    json("duration", Duration);
    json("type", ActionType);
    json("value", ActionValue);
    json("damage", ActionDamage);
    json("raw_value", RawActionValue);
    json("factor", ActionFactor);
    json("parallel", ParallelAction);
    json("events", Events);
    json("skill_state", SkillState);
    json("active_skills", ActiveSkills);
}

std::vector<BattleAction> BattleRound::GetActions(std::string_view playerId) const
{
    std::vector<BattleAction> owned;
    for (const BattleAction& action : Actions) {
        // An empty id matches nothing, not even actions without an owner.
        if (!playerId.empty() && action.OwnerId == playerId)
            owned.push_back(action);
    }
    // Stable, so that actions with the same index keep their playing order.
    std::ranges::stable_sort(owned, {}, &BattleAction::ActionIndex);
    return owned;
}

BattleAction BattleRound::GetAction(int idx) const
{
    // idx is a place in Actions, not an ActionIndex.
    return ListHelpers::IsValidIndex(Actions, idx) ? Actions[static_cast<std::size_t>(idx)] : BattleAction::Empty();
}

std::string BattleRound::GetActiveBooster(const std::string& playerId) const
{
    // A participant without an entry gets an empty text; at alone would throw.
    return ActiveBoosters.contains(playerId) ? ActiveBoosters.at(playerId) : std::string();
}

std::string BattleRound::GetPendingBooster(const std::string& playerId) const
{
    return PendingBoosters.contains(playerId) ? PendingBoosters.at(playerId) : std::string();
}

void BattleRound::MapJson(JsonMapper& json)
{
    json("winner_id", WinnerId);
    json("loser_id", LoserId);
    json("round", Actions);
    json("boosters", ActiveBoosters);
    json("paused_boosters", PendingBoosters);
    // A flag here, while the same key in an action holds a ParallelActionStruct.
    json("parallel", InParallelMode);
    json("compact", UsesCompactDefinition);
}

} // namespace Skarn
