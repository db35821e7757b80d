/*
 * Passes a screen's requests to go back on to the UI manager.
 */
#include "ui/views/ScreenBase.h"

#include "ui/UIManager.h"

namespace Skarn {

void ScreenBase::GoBack()
{
    UIManager::GoBack();
}

void ScreenBase::GoBackAll()
{
    UIManager::HideAllScreens();
}

} // namespace Skarn
