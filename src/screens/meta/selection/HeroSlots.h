#pragma once

#include "ui/counters/Counters.h"

namespace Skarn {

/// A hero on offer for a battle.
struct HeroData {
    std::string Id;
    std::string Sprite;
    int TokenCount = 0;
    int LevelNumber = 0;
    int CombatPower = 0;
};

/// A button that shows a hero, in the colour of its class.
class HeroSlot : public Button {
    Q_OBJECT
    QML_ANONYMOUS
    SKARN_WIDGET(Image, iconImage)

public:
    const HeroData& Hero() const { return m_hero; }
    const std::string& Id() const { return m_hero.Id; }

    Event<const HeroData&> HeroDropped;

protected:
    HeroSlot() { OnClick.Add(this, &HeroSlot::OnClickButton); }

    virtual void OnClickButton() = 0;
    void Store(HeroData hero);

private:
    HeroData m_hero;
};

/// One place in the team.
class DefaultHeroSlot : public HeroSlot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_PROPERTY(bool, isBusy, IsBusy, false)
    /// Whether the next hero that is chosen comes here.
    SKARN_PROPERTY(bool, isNextVFX, IsNextVFX, false)
    SKARN_WIDGET(VisualEffect, showVFX)
    SKARN_WIDGET(VisualEffect, hideVFX)

public:
    void SetHero(const HeroData& hero);
    void RemoveHero();

protected:
    void OnClickButton() override { RemoveHero(); }
};

/// One hero on offer: affordable, too dear, or in the team.
class DetailHeroSlot : public HeroSlot {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Label, nameText)
    SKARN_WIDGET(Label, levelText)
    SKARN_WIDGET(DefaultCounter, intTokenCounter)
    SKARN_WIDGET(DefaultCounter, deficitTokenCounter)
    SKARN_WIDGET(DefaultCounter, combatPowerCounter)
    SKARN_PROPERTY(bool, isSelected, IsSelected, false)
    SKARN_PROPERTY(bool, isLocked, IsLocked, false)
    /// Whether the team is full without this hero.
    SKARN_PROPERTY(bool, isBlocked, IsBlocked, false)

public:
    void SetHero(const HeroData& hero);
    void SelectHero();
    void UnselectHero() { SetIsSelected(false); }
    void UnlockHero() { SetIsLocked(false); }
    void LockHero(int tokenCount);
    bool IsEnoughTokenCount(int tokenCount) const { return tokenCount >= Hero().TokenCount; }

    /// The action is to be run if the hero is taken into the team.
    Event<const HeroData&, const std::function<void()>&> HeroSelected;

protected:
    void OnClickButton() override;
};

} // namespace Skarn
