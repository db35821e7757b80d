#pragma once

#include "screens/meta/selection/HeroSlots.h"

namespace Skarn {

/// The heroes on offer.
class HeroSlotsPanel : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(DetailHeroSlot, detailHeroSlots)

public:
    using Widget::Widget;

    void Init(const std::vector<HeroData>& heroes);
    void Deinit() { detailHeroSlots.Clear(); }
    /// Locks those of the heroes outside the team that cost more than the tokens left.
    void UpdateHeroesState(int tokenCount);
    void BlockAllHeroes();
    void UnblockAllHeroes();
    void TryToUnselectHero(const HeroData& hero);

    Event<const HeroData&, const std::function<void()>&> HeroSelected;
    Event<const HeroData&> HeroDropped;
};

/// The places of the team, and the combat power of those who fill them.
class SelectedHeroesPanel : public Widget {
    Q_OBJECT
    QML_ELEMENT
    SKARN_LIST(DefaultHeroSlot, defaultHeroSlots)
    SKARN_WIDGET(DefaultCounter, combatPowerCounter)

public:
    using Widget::Widget;

    void Init(int count);
    void Deinit() { defaultHeroSlots.Clear(); }
    /// Puts the hero in the first free place, and then runs `onComplete`.
    void SetHero(const HeroData& hero, const std::function<void()>& onComplete);
    void DropHero(const HeroData& hero);
    bool IsAll() const { return FirstFreeSlot() == nullptr; }

    Event<const HeroData&> HeroDropped;

private:
    DefaultHeroSlot* FirstFreeSlot() const;
    void OnHeroDropped(const HeroData& hero);
    void AddCombatPower(int power) { combatPowerCounter.SetValue(combatPowerCounter.GetValue() + power); }
    void UpdateSlotVFX();
};

} // namespace Skarn
