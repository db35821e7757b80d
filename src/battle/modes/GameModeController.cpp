/*
 * Wraps the caller's handlers around the chosen mode, so that the mode has started before the
 * caller hears of success.
 */
#include "battle/modes/GameModeController.h"

#include "core/helpers/ActionHelpers.h"

namespace Skarn {

void GameModeController::SetupMode(
    EGameMode gameMode, GameMode::Action successHandler, GameMode::Action errorHandler, const GameModeData& data)
{
    const auto row = std::ranges::find(m_gameModes, gameMode, &GameModeSettings::gameModeType);
    if (row == m_gameModes.end())
        return;

    GameMode* mode = row->gameMode;
    const auto onSuccess = [mode, successHandler = std::move(successHandler)] {
        mode->StartMode();
        ActionHelpers::SafeInvoke(successHandler);
    };
    const auto onError = [this, mode, errorHandler = std::move(errorHandler)] {
        mode->Deinit();
        // A late failure must not clear a mode that has since taken this one's place.
        if (m_currentGameMode == mode)
            m_currentGameMode = nullptr;
        ActionHelpers::SafeInvoke(errorHandler);
    };
    // Set before Initialize, which may fail at once; set afterwards, it would overwrite the null
    // from onError.
    m_currentGameMode = mode;
    mode->Initialize(mode->Guard(onSuccess), mode->Guard(onError), data);
}

} // namespace Skarn
