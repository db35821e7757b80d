/*
 * Builds a fighter's battle statistics from the content tables and writes its state out as a
 * record. Create gathers the gear by slot, asks the table for the statistics at that level, and
 * collects the effects of the gear separately from the fighter's own skills. That split matters in
 * a round, where a negated fighter loses its skills but keeps its gear effects.
 */
#include "sandbox/battle/rules/Combatant.h"

#include "core/helpers/MathHelpers.h"
#include "data/stats/UpgradeSettings.h"
#include "data/tables/ContentTables.h"

namespace Skarn {
namespace {

std::pair<float, float> BoundsOf(const MinMax& range)
{
    return {range.MinValue, range.MaxValue};
}

std::map<EEffectType, float> EffectsOf(const FightersBaseDataTable& table, const FighterGearData& gear)
{
    // The scale needs a pass of its own, because a booster in a late slot also strengthens pieces
    // in earlier ones. Boosters add up: two with a factor of 0.1 would give 1.2.
    float scale = 1;
    for (const auto& [slot, piece] : gear.GearSlots) {
        if (piece.GearId == GearBaseData::LegendaryBoosterId)
            scale += UpgradingMeta::BoostGearFactor;
    }

    std::map<EEffectType, float> effects;
    for (const auto& [slot, piece] : gear.GearSlots) {
        // Pieces with the same effect are summed, and only the lower bound of the regular value
        // counts.
        for (const SkillBaseInfo& skill : table.GetGearData(piece.GearId).SkillInfo)
            effects[skill.Type] += skill.RegularValue.MinValue * scale;
    }
    return effects;
}

} // namespace

Combatant Combatant::Create(
    const ContentTables& tables, const std::string& fighterId, int level, const std::map<int, std::string>& gearBySlot)
{
    FighterGearData gear;
    for (const auto& [slot, gearId] : gearBySlot)
        gear.GearSlots[slot].GearId = gearId;
    const FighterBaseData data = tables.FightersBaseDataTable().GetFighterData(fighterId, level, gear);
    const CharactersSettings& characters = tables.CharactersSettings();

    Combatant fighter;
    fighter.FighterId = data.FighterId;
    fighter.Level = level;
    fighter.Health = fighter.MaxHealth = MathHelpers::RoundToInt(data.Health.MaxValue);
    fighter.Damage = BoundsOf(data.Damage);
    fighter.Armor = data.Armor.MaxValue;
    fighter.CritChance = data.CritInfo.Chance;
    fighter.CritGain = data.CritInfo.Gain;
    fighter.Endurance = MathHelpers::RoundToInt(data.Endurance);
    fighter.IsLegendary = data.IsLegendary;
    // Find's result is used unchecked, so callers must make sure that the character exists.
    fighter.SuperSkillEnergy = characters.Find(fighterId)->superSkillEnergy;
    fighter.GearEffects = EffectsOf(tables.FightersBaseDataTable(), gear);
    for (const SkillBaseInfo& skill : data.SkillInfo) {
        fighter.Skills.push_back({skill.Type, BoundsOf(skill.RegularValue), BoundsOf(skill.BoostedValue),
            characters.GetSkillCooldown(skill.Type)});
    }
    return fighter;
}

float Combatant::GearEffect(EEffectType type) const
{
    // An effect that no piece has counts as 0, so callers can add it without asking first.
    const auto found = GearEffects.find(type);
    return found == GearEffects.end() ? 0 : found->second;
}

RADaziderData Combatant::ToRecord() const
{
    RADaziderData record;
    record.FighterId = FighterId;
    record.Level = Level;
    // The pair holds current and full health, such as 40 and 100 for a wounded fighter.
    record.Health = MinMaxData(static_cast<float>(Health), static_cast<float>(MaxHealth));
    record.Damage = MinMaxData(Damage.first, Damage.second);
    record.Armor = MinMaxData(Armor, Armor);
    return record;
}

} // namespace Skarn
