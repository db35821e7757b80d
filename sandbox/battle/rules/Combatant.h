#pragma once

#include "data/battle/RoundEvent.h"
#include "data/records/RADaziderData.h"

#include <map>
#include <string>
#include <vector>

namespace Skarn {

class ContentTables;

/// A skill at its fighter's level. The regular value always works; the super skill swaps in the boosted one.
struct CombatSkill {
    EEffectType Type = EEffectType::Unknown;
    std::pair<float, float> Regular;
    std::pair<float, float> Boosted;
    /// Ordinary attacks before each use; 0 for a skill that works all the time.
    int Cooldown = 0;
};

/// A fighter in a battle: its statistics with level and gear applied, and the wounds it carries from round to round.
struct Combatant {
    std::string FighterId;
    int Level = 1;
    int Health = 0;
    int MaxHealth = 0;
    std::pair<float, float> Damage;
    float Armor = 0;
    float CritChance = 0;
    float CritGain = 0;
    int Endurance = 0;
    bool IsLegendary = false;
    int SuperSkillEnergy = 0;
    std::vector<CombatSkill> Skills;
    /// What the gear does beyond the statistics, such as burning or evading.
    std::map<EEffectType, float> GearEffects;
    bool HasRevived = false;

    /// The fighter must be in the tables.
    static Combatant Create(const ContentTables& tables, const std::string& fighterId, int level,
        const std::map<int, std::string>& gearBySlot = {});

    bool IsAlive() const { return Health > 0; }
    float GearEffect(EEffectType type) const;
    RADaziderData ToRecord() const;
};

} // namespace Skarn
