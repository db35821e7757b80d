/*
 * Shows the gear of one kind at a time, with a tab for each entry of TabTypes. A tap on a tab goes
 * through SetContentTo, which resets the scroll position and the new marks, and then Redraw
 * rebuilds the tiles from the belongings and the settings tables. A service refresh calls Redraw
 * alone, so the player's place in the list survives it.
 */
#include "screens/library/inventory/InventoryScreen.h"

#include "core/GameManager.h"
#include "core/save/GameData.h"
#include "data/tables/SkarnSettings.h"
#include "net/service/ServiceManager.h"
#include "screens/library/Belongings.h"
#include "screens/library/hero/GearRoots.h"
#include "screens/shared/gear/GearInfoPopUp.h"
#include "ui/UIManager.h"

namespace Skarn {

// Redraw pairs the tab at index i with entry i here, so the buttons must be created in this order.
// The first entry is the tab chosen on each show.
constexpr std::array TabTypes{GearType::Weapon, GearType::Armor, GearType::Talisman, GearType::Boost};

InventoryScreen::InventoryScreen()
{
    for (const GearType gearType : TabTypes) {
        CustomPanelButton& tab = panelButtons.Add();
        tab.SetName(EnumHelpers::ToString(gearType));
        tab.title.SetTerm(GearTypeTerm(gearType));
        tab.icon.SetPicture(SkarnSettings::Instance()->GearsSettings().GetGearIcon(gearType));
        tab.OnClick.Add(this, [this, gearType] {
            PlaySfx(ESfxType::Click);
            SetContentTo(gearType);
        });
    }
    forgeButton.OnClick.Add(this, [] {
        UIManager::ShowScreen(EScreenType::ForgeScreen);
        PlaySfx(ESfxType::Click);
    });
    infoButton.OnClick.Add(this, [] {
        PlaySfx(ESfxType::Click);
        UIManager::Instance()->TutorialShow(ETutorialScreenType::Equip);
    });
    exitButton.OnClick.Add(this, &InventoryScreen::OnBackButtonClick);
    // A reply reaches the profile one frame after its event.
    ServiceManager::onRefreshed.Add(this, [this](const FullServiceData&) {
        // A hidden screen can skip the refresh, since OnShow draws everything again.
        if (IsShown())
            Delay(0, [this] { Redraw(); });
    });
}

void InventoryScreen::OnBackButtonClick()
{
    // An open info popup takes the back action for itself, and the screen stays.
    if (UIManager::IsPopupShow(EPopupType::GearInfoPopup)) {
        UIManager::HidePopup(EPopupType::GearInfoPopup);
        return;
    }
    PlaySfx(ESfxType::ClickBack);
    // The starter kit leads here past the library screen, whose hiding otherwise ends the mode.
    if (GameManager::Instance()->CurrentGameMode() == EGameMode::Library)
        GameManager::Instance()->ExitBattle();
    GoBack();
}

void InventoryScreen::OnShow()
{
    SetContentTo(TabTypes.front());
    UIManager::Instance()->TryTutorialShow(ETutorialScreenType::Equip);
}

void InventoryScreen::SetContentTo(GearType gearType)
{
    m_gearType = gearType;
    // Marks last for one visit to a tab. CreateItem has already taken their ids out of the saved
    // list, so the pieces are no longer new when the tab is opened again.
    m_markedNew.clear();
    inventoryContent.ScrollTo(0);
    Redraw();
}

void InventoryScreen::Redraw()
{
    const GearType gearType = m_gearType;
    for (int i = 0; i < panelButtons.Count(); ++i)
        panelButtons.At(i).SetSelected(TabTypes[i] == gearType);
    inventoryContent.Clear();

    std::vector<GearItemData> owned = Belongings::Gear();
    std::erase_if(owned, [gearType](const GearItemData& piece) { return piece.GearType != gearType; });
    // Free pieces move to the front and `spent` covers the rest, so spent.begin() is the border
    // between them. Available counts of 0, 2, 1 become 2, 1 | 0.
    const auto spent =
        std::ranges::stable_partition(owned, [](const GearItemData& piece) { return piece.Available() > 0; });
    // Only the free part is sorted, by falling rarity; pieces of equal rarity keep their order.
    std::ranges::stable_sort(owned.begin(), spent.begin(), std::greater(), &GearItemData::RarityType);

    for (const GearItemData& piece : std::ranges::subrange(owned.begin(), spent.begin()))
        CreateItem(piece);
    for (const std::string& gearId : SkarnSettings::Instance()->GearsSettings().GearIds()) {
        const GearItemData piece = GearItemData::Of(gearId);
        // The search covers the spent pieces too, otherwise a piece whose copies are all in use
        // would be listed here and once more below.
        if (piece.GearType == gearType && std::ranges::find(owned, gearId, &GearItemData::Id) == owned.end())
            CreateItem(piece).DisableItem();
    }
    for (const GearItemData& piece : spent)
        CreateItem(piece).DisableItem();
}

GearItem& InventoryScreen::CreateItem(const GearItemData& piece)
{
    GearItem& tile = inventoryContent.Add();
    tile.Init(piece);
    // A piece marked new keeps its mark while its tab is drawn again on a refresh.
    const bool isNew = std::erase(GameData::Instance()->NewGearIds(), piece.Id) > 0 || m_markedNew.contains(piece.Id);
    // The set remembers the mark because the erase above succeeds only on the first draw.
    if (isNew)
        m_markedNew.insert(piece.Id);
    tile.ToggleNewObject(isNew);
    tile.SetItemCount(piece.Available());
    tile.HandleDisabledFrame();
    tile.SetOnClickAction([piece] { GearInfoPopUp::Open(piece); });
    return tile;
}

} // namespace Skarn
