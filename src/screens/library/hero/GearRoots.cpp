/*
 * Fills and opens the sheets of the gear flow. GearStepRoot shows one piece with an optional price
 * and keeps the caller's action until its button is clicked, while LibraryGearRoot lists the free
 * pieces of one kind and hands the tapped one to its caller. Neither changes any belongings
 * itself, so what a click leads to is decided by the function given to Open.
 */
#include "screens/library/hero/GearRoots.h"

#include "core/helpers/StringHelpers.h"
#include "data/tables/SkarnSettings.h"
#include "screens/library/Belongings.h"
#include "ui/UIManager.h"

namespace Skarn {

GearStepRoot::GearStepRoot()
{
    applyButton.OnClick.Add(this, [this] {
        Hide();
        PlaySfx(ESfxType::Click);
        // The action is taken out of the member before it runs, so it may call Open on this same
        // root without destroying itself. The empty lambda left behind makes a second click do
        // nothing.
        std::exchange(m_applyAction, [] {})();
    });
}

void GearStepRoot::Open(const GearItemData& piece, std::optional<unsigned> cost, std::function<void()> applyAction)
{
    const GearsSettings& gears = SkarnSettings::Instance()->GearsSettings();
    gearItem.Init(piece);
    nameText.SetText(gears.GetGearNameInfo(piece.Id));
    indicatorsText.SetText(gears.GetGearIndicatorInfo(piece.Id));
    descriptionText.SetText(gears.GetGearDescriptionInfo(piece.Id));

    // With a cost of 50 and 30 coins the counter turns to the lacking style and the button is
    // disabled. Without a cost the counter is hidden and the button stays enabled.
    const bool lacksCoins = cost && std::cmp_less(Belongings::Coins(), *cost);
    currencyCounter.SetActive(cost.has_value());
    currencyCounter.SetValue(int(cost.value_or(0)));
    currencyCounter.SetStyle(lacksCoins ? "lacking" : "");
    applyButton.SetDisabled(lacksCoins);
    m_applyAction = std::move(applyAction);
    Show();
}

LibraryGearRoot::LibraryGearRoot()
{
    contentScrollers = {&pieces};
    equipmentButton.OnClick.Add(this, [this] {
        Hide();
        UIManager::ShowScreen(EScreenType::InventoryScreen);
        PlaySfx(ESfxType::Click);
    });
}

void LibraryGearRoot::Open(GearType gearType, std::function<void(const GearItemData&)> onChosen)
{
    title.SetTerm(GearTypeTerm(gearType));
    pieces.Clear();
    for (const GearItemData& piece : Belongings::Gear()) {
        if (piece.GearType != gearType || piece.Available() <= 0)
            continue;
        GearItem& tile = pieces.Add();
        tile.Init(piece);
        tile.SetItemCount(piece.Available());
        // The piece is captured by value, as the tile outlives this loop.
        tile.SetOnClickAction([onChosen, piece] { onChosen(piece); });
    }
    Show();
}

std::string GearTypeTerm(GearType gearType)
{
    return "GEAR_KIND_" + StringHelpers::ToUpper(EnumHelpers::ToString(gearType));
}

} // namespace Skarn
