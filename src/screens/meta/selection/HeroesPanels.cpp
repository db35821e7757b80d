/*
 * Fills the two lists of slots and passes the events of each slot on as events of its panel, so
 * that the screen subscribes once although slots come and go. The team panel also keeps the sum of
 * combat power and marks the place that the next hero will take.
 */
#include "screens/meta/selection/HeroesPanels.h"

#include "core/helpers/Format.h"

namespace Skarn {

void HeroSlotsPanel::Init(const std::vector<HeroData>& heroes)
{
    Deinit();
    detailHeroSlots.ScrollTo(0);
    for (const HeroData& hero : heroes) {
        DetailHeroSlot& slot = detailHeroSlots.Add();
        slot.SetHero(hero);
        slot.HeroSelected.Add(
            this, [this](const HeroData& chosen, const auto& onComplete) { HeroSelected.Raise(chosen, onComplete); });
        slot.HeroDropped.Add(this, [this](const HeroData& dropped) { HeroDropped.Raise(dropped); });
    }
}

void HeroSlotsPanel::UpdateHeroesState(int tokenCount)
{
    for (DetailHeroSlot* slot : detailHeroSlots.Items()) {
        // A hero in the team is already paid for, so it is not locked however few tokens are left.
        if (!slot->IsSelected())
            slot->IsEnoughTokenCount(tokenCount) ? slot->UnlockHero() : slot->LockHero(tokenCount);
    }
}

void HeroSlotsPanel::BlockAllHeroes()
{
    // Heroes in the team stay clickable, or a full team could not be changed from the list.
    for (DetailHeroSlot* slot : detailHeroSlots.Items())
        slot->SetIsBlocked(!slot->IsSelected());
}

void HeroSlotsPanel::UnblockAllHeroes()
{
    for (DetailHeroSlot* slot : detailHeroSlots.Items())
        slot->SetIsBlocked(false);
}

void HeroSlotsPanel::TryToUnselectHero(const HeroData& hero)
{
    for (DetailHeroSlot* slot : detailHeroSlots.Items()) {
        if (slot->Id() == hero.Id)
            slot->UnselectHero();
    }
}

void SelectedHeroesPanel::Init(int count)
{
    Deinit();
    for (int i = 0; i < count; ++i) {
        DefaultHeroSlot& slot = defaultHeroSlots.Add();
        slot.SetName(Format("teamSlot{0}", i));
        slot.HeroDropped.Add(this, &SelectedHeroesPanel::OnHeroDropped);
    }
    combatPowerCounter.SetValue(0);
    UpdateSlotVFX();
}

void SelectedHeroesPanel::SetHero(const HeroData& hero, const std::function<void()>& onComplete)
{
    DefaultHeroSlot* slot = FirstFreeSlot();
    // With no free place the action is not run, so the hero stays unselected in the list.
    if (!slot)
        return;
    slot->SetHero(hero);
    AddCombatPower(hero.CombatPower);
    // Runs once the place is filled and its power counted.
    onComplete();
    UpdateSlotVFX();
}

void SelectedHeroesPanel::DropHero(const HeroData& hero)
{
    const std::vector<DefaultHeroSlot*> team = defaultHeroSlots.Items();
    if (const auto slot = std::ranges::find(team, hero.Id, &HeroSlot::Id); slot != team.end())
        (*slot)->RemoveHero();
}

DefaultHeroSlot* SelectedHeroesPanel::FirstFreeSlot() const
{
    const std::vector<DefaultHeroSlot*> team = defaultHeroSlots.Items();
    const auto slot = std::ranges::find(team, false, &DefaultHeroSlot::IsBusy);
    return slot == team.end() ? nullptr : *slot;
}

void SelectedHeroesPanel::OnHeroDropped(const HeroData& hero)
{
    // The slot still holds the hero at this point, so the power taken off is the same that SetHero
    // added.
    AddCombatPower(-hero.CombatPower);
    HeroDropped.Raise(hero);
    UpdateSlotVFX();
}

void SelectedHeroesPanel::UpdateSlotVFX()
{
    // The first gap wins: with places 0 and 1 filled the mark is on 2, and it moves to 0 when that
    // hero is dropped.
    const DefaultHeroSlot* next = FirstFreeSlot();
    for (DefaultHeroSlot* slot : defaultHeroSlots.Items())
        slot->SetIsNextVFX(slot == next);
}

} // namespace Skarn
