/*
 * Subscribes to changes of the game mode and applies the current mode at once, without waiting for
 * a change.
 */
#include "ar/picture/UIARCameraDimmer.h"

#include "core/GameManager.h"

namespace Skarn {

void UIARCameraDimmer::Start()
{
    if (GameManager* game = GameManager::Instance()) {
        game->OnGameModeChanged.Add(this, &UIARCameraDimmer::OnGameModeChanged);
        OnGameModeChanged(game->CurrentGameMode());
    }
}

} // namespace Skarn
