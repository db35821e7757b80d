/*
 * Leads from the popup to the inventory: the view button asks for the Library mode, and the popup
 * is hidden and the inventory shown only in the callback of that request.
 */
#include "screens/scan/StarterKitPopup.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "ui/UIManager.h"

namespace Skarn {

StarterKitPopup::StarterKitPopup()
{
    viewButton.OnClick.Add(this, &StarterKitPopup::OnViewBtnClick);
    CloseOnClick(closeButton, EBtnClicked::Unknown);
}

void StarterKitPopup::OnViewBtnClick()
{
    PlaySfx(ESfxType::Click);
    GameManager::Instance()->SelectGameMode(EGameMode::Library, Guard([this] {
        Hide();
        UIManager::ShowScreen(EScreenType::InventoryScreen);
    }));
}

} // namespace Skarn
