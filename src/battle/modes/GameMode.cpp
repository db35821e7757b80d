/*
 * Opens a service session behind the waiting screen, and hides that screen on either outcome
 * before the caller's handler runs, so the handler can put up screens of its own.
 */
#include "battle/modes/GameMode.h"

#include "core/localization/ScriptLocalization.h"
#include "engine/Log.h"
#include "net/service/ServiceManager.h"
#include "ui/UIManager.h"

namespace Skarn {

void GameMode::OpenServiceSession(std::string logPrefix, Action onOpened, Action onFailed)
{
    UIManager::ShowWaitingScreen();
    // Each closure keeps its own copy of its handler and needs nothing from this call's frame.
    const auto succeed = [onOpened] {
        UIManager::HideWaitingScreen();
        onOpened();
    };
    const auto fail = [logPrefix, onFailed](const BackendError& error) {
        Log::Warning(logPrefix + error.CodeName());
        UIManager::HideWaitingScreen();
        UIManager::ShowOneButtonPopup(error.CodeName(), {}, ScriptLocalization::PUP_BTN_OK());
        onFailed();
    };
    ServiceManager::NewSession(succeed, fail);
}

} // namespace Skarn
