/*
 * Ties each library screen type to its class, and gives the banners panel its items. The banner
 * table is read during registration, not when the panel is first shown, so its file must be there
 * by then.
 */
#include "screens/library/LibraryViews.h"

#include "engine/Assets.h"
#include "screens/library/collection/BannersPanel.h"
#include "screens/library/collection/LibraryScreen.h"
#include "screens/library/forge/ForgeScreen.h"
#include "screens/library/inventory/InventoryScreen.h"
#include "ui/UIManager.h"

namespace Skarn {

void RegisterLibraryViews(UIManager& ui)
{
    ui.AddScreen<LibraryScreen>(EScreenType::LibraryScreen);
    ui.AddScreen<InventoryScreen>(EScreenType::InventoryScreen);
    ui.AddScreen<ForgeScreen>(EScreenType::ForgeScreen);
    ui.AddPanel<BannersPanel>(
        EPanelType::Banner, BannerItem::ReadAll(Assets::ContentFolder() / "tables" / "banners.json"));
}

} // namespace Skarn
