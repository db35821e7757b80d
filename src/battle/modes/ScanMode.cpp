/*
 * Shows the camera view once a service session is open, then gives the scan service a callback
 * through which it can end the mode. Deinit undoes both steps and also serves as the normal exit.
 */
#include "battle/modes/ScanMode.h"

#include "ar/activation/ServiceScan.h"
#include "battle/PlayView.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Input.h"
#include "ui/UIManager.h"

namespace Skarn {

void ScanMode::Initialize(Action successHandler, Action errorHandler, const GameModeData&)
{
    Object().SetActive(true);
    // The menus are cleared only when the session has opened; until then they stay beneath the
    // waiting screen.
    const auto onOpened = [successHandler = std::move(successHandler)] {
        UIManager::HideAllScreens();
        UIManager::HideAllPopups();
        UIManager::Instance()->GamePlayHUDShow();
        PlayView::Show(true);
        PlayView::SetTracking(true);
        PlayView::SetTrackedImages(1);
        SoundManager::Instance()->MusicPause(true);
        successHandler();
    };
    OpenServiceSession("[ScanMode::Initialize] : ", onOpened, std::move(errorHandler));
}

void ScanMode::StartMode()
{
    AnalyticsManager::Instance()->ScanModeStart();
    Input::Current().SetMultiTouchEnabled(true);
    ServiceScan::GetOrCreate(Object()).Initialize(Guard([this] { ExitMode(); }));
}

void ScanMode::Deinit()
{
    Input::Current().SetMultiTouchEnabled(false);
    // The service is created in StartMode, which a failed session does not reach, so there may be
    // none to terminate.
    if (ServiceScan* service = ServiceScan::Instance())
        service->Terminate();
    GameManager::Instance()->ExitBattle();
    UIManager::Instance()->GamePlayHUDHide();
    // ExitMode does nothing but call Deinit, so the return to the main menu has to happen here.
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
    PlayView::Close();
    Object().SetActive(false);
    SoundManager::Instance()->MusicPause(false);
}

} // namespace Skarn
