/*
 * Draws one hero of a team with its class colour, icon, name and gear. The card is built once from
 * the fighter's data and cannot be clicked until it is given an action, while its gear opens an
 * info popup on its own.
 */
#include "screens/meta/team/HeroItem.h"

#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "screens/shared/gear/GearInfoPopUp.h"

namespace Skarn {

HeroItem::HeroItem(const FighterData& fighter, bool isAlive)
{
    const CharactersSettings& characters = SkarnSettings::Instance()->CharactersSettings();
    SetName(fighter.FighterId);
    SetTint(characters.GetClassColor(fighter.FighterId));
    heroImage.SetPicture(characters.GetCharacterIcon(fighter.FighterId));
    nameText.SetText(characters.GetCharacterName(fighter.FighterId));
    lockImage.SetActive(!isAlive);
    button.SetInteractable(false);
    ShowGearSlots(fighter);
}

void HeroItem::SetOnClickAction(std::function<void()> action)
{
    button.SetInteractable(true);
    // A second action replaces the first instead of running after it.
    button.OnClick.Clear();
    button.OnClick.Add(this, [action = std::move(action)] {
        PlaySfx(ESfxType::Click);
        action();
    });
}

void HeroItem::ShowGearSlots(const FighterData& fighter)
{
    // One slot for each entry, all with the button off until a piece of gear is found.
    while (gearSlots.Count() < std::ssize(fighter.Gear.GearSlots))
        gearSlots.Add().ToggleButton(false);

    for (const auto& [number, piece] : fighter.Gear.GearSlots) {
        // The key is the slot's number and need not match the count: with 3 entries in 3 slots,
        // number 3 is skipped.
        if (number < 0 || number >= gearSlots.Count())
            continue;
        GearSlot& slot = gearSlots.At(number);
        slot.Init({number, fighter.FighterId, piece.GearId, piece.GearType, piece.RemoveCost});
        if (piece.GearId.empty())
            continue;
        slot.SetGearItemData(GearItemData::Of(piece.GearId));
        slot.ToggleButton(true);
        slot.SetName(piece.GearId);
        slot.SetOnClickAction([&slot](bool) { GearInfoPopUp::Open(slot.GearItemData()); });
    }
}

} // namespace Skarn
