/*
 * Keeps one participant's state across rounds: a fighter moves from the reserve to Fighter, a
 * blessing adds energy, and the super skill spends it. EndRound clears the round's results but
 * leaves energy and a living fighter in place.
 */
#include "sandbox/battle/rules/BattleSide.h"

#include "data/tables/FightersBlessing.h"
#include "sandbox/battle/rules/BlessingRules.h"

namespace Skarn {

bool BattleSide::Enter(const std::string& fighterId)
{
    const auto found = std::ranges::find(Reserve, fighterId, &Combatant::FighterId);
    if (found == Reserve.end())
        return false;
    // Copied before the erase, which invalidates the iterator.
    Fighter = *found;
    Reserve.erase(found);
    return true;
}

void BattleSide::Bless(const FighterBlessingItem& settings, const std::vector<float>& taps)
{
    Blessing = BlessingRules::Judge(settings, taps);
    // With a maximum of 100, 80 kept and 30 earned make 100; the surplus is lost.
    Energy = std::min(Energy + static_cast<int>(Blessing.Energy), static_cast<int>(settings.MaxEnergy()));
}

void BattleSide::TryUseSuperSkill()
{
    UsesSuperSkill = CanAffordSuperSkill();
    if (UsesSuperSkill)
        Energy -= Fighter->SuperSkillEnergy;
}

void BattleSide::PrepareAsBot(const FighterBlessingItem& settings, std::pair<float, float> accuracy, Dice& dice)
{
    // Blessing first lets the energy just earned pay for the super skill.
    Bless(settings, BlessingRules::BotTaps(settings, dice.Between(accuracy), dice));
    TryUseSuperSkill();
}

RoundEntry BattleSide::Entry()
{
    // The entry points at this side's own Fighter, so the round's wounds stay on it. A fighter
    // must be present.
    return {Id, &*Fighter, Blessing.Gain, UsesSuperSkill};
}

void BattleSide::EndRound()
{
    Blessing.Reset();
    UsesSuperSkill = false;
    if (Fighter && !Fighter->IsAlive()) {
        LastFighterId = Fighter->FighterId;
        Fighter.reset();
    }
}

} // namespace Skarn
