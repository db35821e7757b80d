/*
 * Holds the behaviour of a single slot, in the team or in the list. A slot in the team empties
 * itself and tells its listeners, while a slot in the list only asks, and changes its mark when
 * the owner answers.
 */
#include "screens/meta/selection/HeroSlots.h"

#include "core/helpers/Format.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"

namespace Skarn {

void HeroSlot::Store(HeroData hero)
{
    m_hero = std::move(hero);
    iconImage.SetPicture(m_hero.Sprite);
    SetTint(SkarnSettings::Instance()->CharactersSettings().GetClassColor(m_hero.Id));
}

void DefaultHeroSlot::SetHero(const HeroData& hero)
{
    constexpr float DropScale = 1.3f;
    constexpr float DropSeconds = 0.25f;

    if (IsBusy())
        return;
    Store(hero);
    SetIsBusy(true);
    showVFX.Launch();
    SetScale(DropScale);
    Tween::Scale(*this, 1, DropSeconds).Ease(QEasingCurve::OutBack);
}

void DefaultHeroSlot::RemoveHero()
{
    if (!IsBusy())
        return;
    // Freed before the event, so that listeners who look for a free place find this one. The hero
    // is wiped only after it, since they are handed a reference to it.
    SetIsBusy(false);
    HeroDropped.Raise(Hero());
    Store({});
    hideVFX.Launch();
    PlaySfx(ESfxType::Click);
}

void DetailHeroSlot::SetHero(const HeroData& hero)
{
    Store(hero);
    SetName(hero.Id);
    nameText.BindText([this] { return SkarnSettings::Instance()->CharactersSettings().GetCharacterName(Id()); });
    levelText.BindText([this] { return Format("{0} {1}", ScriptLocalization::SCR_MAIN_LEVEL(), Hero().LevelNumber); });
    intTokenCounter.SetValue(hero.TokenCount);
    combatPowerCounter.SetValue(hero.CombatPower);
}

void DetailHeroSlot::SelectHero()
{
    SetIsSelected(true);
    UnlockHero();
}

void DetailHeroSlot::LockHero(int tokenCount)
{
    SetIsLocked(true);
    // Shows how many tokens are missing: 2 for a hero that costs 5 when 3 are left.
    deficitTokenCounter.SetValue(std::abs(tokenCount - Hero().TokenCount));
}

void DetailHeroSlot::OnClickButton()
{
    if (IsBlocked())
        return;
    PlaySfx(ESfxType::Click);
    // The mark is not set here, as the choice may be refused; SelectHero runs only if the hero is
    // taken.
    if (IsSelected())
        HeroDropped.Raise(Hero());
    else
        HeroSelected.Raise(Hero(), [this] { SelectHero(); });
}

} // namespace Skarn
