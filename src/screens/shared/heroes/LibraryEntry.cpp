/*
 * Selects the library game mode and, in the callback given to that switch, shows the screen and
 * passes it to a non-empty `onShown`.
 */
#include "screens/shared/heroes/LibraryEntry.h"

#include "core/GameManager.h"
#include "ui/UIManager.h"

namespace Skarn {

void OpenLibrary(std::function<void(ILibraryScreen&)> onShown)
{
    GameManager::Instance()->SelectGameMode(EGameMode::Library, [onShown] {
        auto* library = dynamic_cast<ILibraryScreen*>(UIManager::ShowScreen(EScreenType::LibraryScreen));
        if (library && onShown)
            onShown(*library);
    });
}

} // namespace Skarn
