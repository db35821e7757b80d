#pragma once

#include "data/battle/EPlayerTeam.h"
#include "data/blessing/BlessResult.h"
#include "sandbox/Dice.h"
#include "sandbox/battle/rules/RoundFighter.h"

namespace Skarn {

class FighterBlessingItem;

/// One of a battle's two participants, with its team and what it has gathered so far.
struct BattleSide {
    std::string Id;
    EPlayerTeam Team = EPlayerTeam::Unknown;
    std::string DisplayName = {};
    /// The user who makes this side's choices; empty for a bot.
    std::string UserId = {};

    /// The ids of the whole team.
    std::vector<std::string> Lineup = {};
    /// The fighters that have not entered yet.
    std::vector<Combatant> Reserve = {};
    /// Stays, dead, until the next one is asked for.
    std::optional<Combatant> Fighter = {};
    std::string LastFighterId = {};
    BlessResult Blessing = {};
    bool UsesSuperSkill = false;
    /// What is not spent is kept for later rounds.
    int Energy = 0;
    int RoundWins = 0;
    int RoundLosses = 0;

    bool IsBot() const { return UserId.empty(); }
    bool HasLivingFighter() const { return Fighter && Fighter->IsAlive(); }
    bool CanAffordSuperSkill() const { return Energy >= Fighter->SuperSkillEnergy; }

    /// Brings a fighter in from the reserve; false when it is not there.
    bool Enter(const std::string& fighterId);
    void Bless(const FighterBlessingItem& settings, const std::vector<float>& taps);
    /// Pays for the super skill, if the energy is enough.
    void TryUseSuperSkill();
    /// Plays the blessing and the super skill as a bot would.
    void PrepareAsBot(const FighterBlessingItem& settings, std::pair<float, float> accuracy, Dice& dice);
    RoundEntry Entry();
    /// Clears what lasts one round, and a dead fighter.
    void EndRound();
    /// The same participant before a new battle.
    BattleSide Fresh() const { return {Id, Team, DisplayName, UserId}; }
};

} // namespace Skarn
