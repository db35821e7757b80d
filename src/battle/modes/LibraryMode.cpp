#include "battle/modes/LibraryMode.h"

#include "core/localization/ScriptLocalization.h"
#include "engine/Log.h"
#include "net/service/ServiceManager.h"
#include "ui/UIManager.h"

namespace Skarn {

void LibraryMode::Initialize(Action successHandler, Action errorHandler, const GameModeData&)
{
    Object().SetActive(true);
    UIManager::ShowWaitingScreen();

    const auto onOpened = [successHandler = std::move(successHandler)] {
        UIManager::HideWaitingScreen();
        successHandler();
    };
    const auto onFailed = [errorHandler = std::move(errorHandler)](const BackendError& error) {
        Log::Warning("[GearMode::Initialize] : " + error.CodeName());
        UIManager::HideWaitingScreen();
        UIManager::ShowOneButtonPopup(error.CodeName(), {}, ScriptLocalization::PUP_BTN_OK());
        errorHandler();
    };
    ServiceManager::NewSession(onOpened, onFailed);
}

void LibraryMode::Deinit()
{
    m_service.terminate();
    Object().SetActive(false);
}

} // namespace Skarn
