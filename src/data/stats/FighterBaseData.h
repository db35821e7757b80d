#pragma once

#include "data/stats/EEffectType.h"
#include "data/stats/MinMax.h"

namespace Skarn {

/// One effect of a fighter's skill or of a gear piece.
struct SkillBaseInfo {
    /// Whether the values grow with the fighter's level.
    bool Upgrade = false;
    MinMaxMeta RegularValue{};
    MinMaxMeta BoostedValue{};
    /// The exponent of the level in that growth.
    float SkillUpFactor = 0;
    EEffectType Type = EEffectType::Unknown;
};

/// The effects of one gear piece.
struct GearBaseData {
    /// Has no effect of its own, and raises those of the other bound pieces.
    static constexpr const char* LegendaryBoosterId = "boost_04_legendary";

    std::string GearId{};
    std::vector<SkillBaseInfo> SkillInfo{};
};

/// A fighter's statistics: a row of the content table, or such a row at a level with gear applied.
struct FighterBaseData {
    std::string FighterId;
    std::string Archetype;
    /// From 1; 0 in the empty record of an unknown fighter.
    int Tier = 0;
    std::string Rarity;
    /// The base ranges hold at level 1; the higher levels grow from the main ranges.
    MinMaxMeta HealthBase;
    MinMaxMeta HealthMain;
    MinMaxMeta DamageBase;
    MinMaxMeta DamageMain;
    MinMaxMeta Armor;
    CritMeta CritInfo;
    bool IsLegendary = false;
    float Endurance = 0;
    std::vector<SkillBaseInfo> SkillInfo;
    /// At the requested level, gear applied; unused in a table row.
    MinMaxMeta Damage;
    MinMaxMeta Health;

    FighterBaseData() = default;
    FighterBaseData(const FighterBaseData& row, int level, const std::vector<GearBaseData>& gears);

    /// A health or damage bound at level 2 or above.
    static float LevelUpParam(int lvl, float value);
    static std::vector<SkillBaseInfo> LevelUpSkills(int lvl, std::vector<SkillBaseInfo> rows);
    static float LevelUpSkillParam(float value, const SkillBaseInfo& row, int lvl, bool absolute);
    static float ModUp(float value);

private:
    void ApplyGearEffect(EEffectType type, const MinMaxMeta& value);
};

} // namespace Skarn
