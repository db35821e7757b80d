/*
 * Builds a hero's gear slots and leads a tap through a chain of sheets to a request. An empty slot
 * goes from the list of pieces over two step roots to BindGear, a filled one over two others to
 * UnBindGear. The slot and the piece travel along as copies inside the callbacks, and no step
 * alters the slots here.
 */
#include "screens/library/hero/SelectedGearsPanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "data/tables/SkarnSettings.h"
#include "screens/library/Belongings.h"
#include "screens/library/LibraryService.h"
#include "screens/shared/player/OwnedFighters.h"

namespace Skarn {

void SelectedGearsPanel::Init(const std::string& charId)
{
    // Clearing comes before the check, so a hero the player doesn't own leaves the panel empty.
    Deinit();
    const FightersData<> owned = OwnedFighters();
    if (!owned[charId])
        return;

    for (const auto& [number, worn] : owned[charId]->Gear.GearSlots) {
        const GearSlotData data{worn.SlotId, charId, worn.GearId, worn.GearType, worn.RemoveCost};
        GearSlot& slot = gearSlots.Add();
        slot.SetName(worn.GearType);
        slot.Init(data);
        if (!worn.GearId.empty())
            slot.SetGearItemData(GearItemData::Of(worn.GearId));
        // Captures its own copy of the slot data, because the fighters' table is local to Init.
        slot.SetOnClickAction([this, data](bool isBusy) {
            isBusy ? OfferTakeOff(data, GearItemData::Of(data.GearId)) : OfferPieces(data);
        });
    }
}

void SelectedGearsPanel::OfferPieces(const GearSlotData& slot)
{
    libraryGearRoot.Open(SkarnSettings::Instance()->GearsSettings().GetGearTypeByGearTypeId(slot.GearType),
        [this, slot](const GearItemData& piece) { OfferFitOut(slot, piece); });
}

void SelectedGearsPanel::OfferFitOut(const GearSlotData& slot, const GearItemData& piece)
{
    // The empty cost hides the price in both steps. Each root hides itself before it runs its
    // action, so the confirmation opens once the first step has closed.
    gearFitOutRoot.Open(
        piece, {}, [=, this] { gearConfirmationFitOutRoot.Open(piece, {}, [=, this] { BindGear(slot, piece); }); });
}

void SelectedGearsPanel::OfferTakeOff(const GearSlotData& slot, const GearItemData& piece)
{
    gearTakeOffRoot.Open(piece, slot.RemoveCost, [=, this] {
        gearConfirmationTakeOffRoot.Open(piece, slot.RemoveCost, [=, this] { UnBindGear(slot, piece); });
    });
}

void SelectedGearsPanel::BindGear(const GearSlotData& slot, const GearItemData& piece)
{
    // The list of pieces stays open beneath the steps and closes only when the binding is
    // reported. This callback uses the panel's own child, hence the Guard around it below;
    // onUnbound needs only its copies.
    const auto onBound = [=, this] {
        const auto [item, rarity] = Belongings::AnalyticsNameOf(piece);
        AnalyticsManager::Instance()->ItemEquipped(item, rarity, slot.CharId);
        libraryGearRoot.HideIfShown();
        SoundManager::Instance()->PlaySfx("equip");
    };
    if (LibraryService* service = LibraryService::Instance())
        service->TryToBindGear(slot, piece.Id, Guard(onBound));
}

void SelectedGearsPanel::UnBindGear(const GearSlotData& slot, const GearItemData& piece)
{
    const auto onUnbound = [=] {
        const auto [item, rarity] = Belongings::AnalyticsNameOf(piece);
        AnalyticsManager::Instance()->ItemRemoved(item, rarity, slot.CharId);
    };
    if (LibraryService* service = LibraryService::Instance())
        service->TryToUnBindGear(slot, piece.Id, onUnbound);
}

} // namespace Skarn
