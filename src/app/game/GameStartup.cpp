#include "app/game/GameController.h"

#include "app/content/ContentController.h"
#include "app/game/ArLauncher.h"
#include "app/game/RateUsReminder.h"
#include "core/GameSettings.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "data/battle/BattleSettings.h"
#include "data/tables/SkarnSettings.h"
#include "engine/Async.h"
#include "platform/Platform.h"
#include "presentation/video/VideoController.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

constexpr float LoginRetryDelay = 1;
constexpr int FirstBannerLaunch = 3;

} // namespace

Routine GameController::LoadArSceneAsync()
{
    while (!m_seams.isLoggedIn()) {
        m_seams.tryLogin();
        co_await WaitWhile(m_seams.isLogInProcess);
        if (!m_seams.isLoggedIn()) // Only a failed attempt waits before the next; the menu need not.
            co_await WaitSeconds(LoginRetryDelay);
    }

    GameData& gameData = *GameData::Instance();
    const Async<bool> arScene;
    if (GameSettings::Instance()->DisableLoadSceneFromBudnle())
        arScene.Resolve(false);
    else
        m_seams.loadArScene([arScene] { arScene.Resolve(true); });
    gameData.SetLaunchCount(gameData.LaunchCount() + 1);
    co_await NextFrame(); // What the scene has created starts before the chain goes on.
    co_await arScene;

    m_fighterBaseData = &SkarnSettings::Instance()->FightersBaseDataTable();

    if (gameData.VideoIsShown()) {
        OnVideoFinished();
        co_return;
    }
    // A video that cannot be played counts as finished.
    VideoController::Instance()->PlayVideo(
        VideoClipType::Start, [] { SoundManager::Instance()->DisableTemporaryAllSounds(); },
        Guard([this] { OnVideoFinished(); }));
}

void GameController::OnVideoFinished()
{
    GameData::Instance()->SetVideoIsShown(true);
    SoundManager::Instance()->ReturnSoundsToActualData();
    m_arLauncher.StartPermissionCheck(Guard([this] { StartInit(); }));
    m_rateUs.StartFirstDelay();
    TryShowBanner();
    ContentController::Instance()->CheckLastClientVersion();
    UIManager::ShowScreen(EScreenType::MainMenuScreen, true, false);
}

void GameController::StartInit()
{
    StartRoutine(ShowStartupPopups());
    m_isCarefulPopupShowed = true;
}

Routine GameController::ShowStartupPopups()
{
    // Each popup of the start waits for the one before it, so that they never stack: a request to update the client
    // first, then the caution, then what is new, and last the starter kit that the main menu held back.
    co_await NextFrame(); // However soon the camera is answered, the client-version check comes first.
    co_await WaitWhile([] { return UIManager::IsPopupShow(); });
    if (GameData::Instance()->LaunchCount() == 1) {
        UIManager::ShowOneButtonPopup(Translate("PUP_CAREFUL"),
            Guard([this](PopupBase::EBtnClicked) { CheckWhatsNew(); }), ScriptLocalization::PUP_BTN_OK());
    } else {
        CheckWhatsNew();
    }
    co_await WaitWhile([] { return UIManager::IsPopupShow(); });
    m_mayShowStarterKit = true;
    if (UIManager::TopScreenType() == EScreenType::MainMenuScreen)
        CheckStarterPackReward();
    co_await WaitWhile([] { return UIManager::IsPopupShow(); });
    m_areStartupPopupsClosed = true;
}

void GameController::CheckWhatsNew()
{
    const std::uint32_t version = BattleSettings::GetClientVersion(Platform::Current().Device().applicationVersion);
    if (GameData::Instance()->LastLaunchedVersion() >= version)
        return;
    UIManager::ShowPopup(EPopupType::WhatsNewPopup);
    GameData::Instance()->SetLastLaunchedVersion(version);
}

bool GameController::TryShowBanner()
{
    const int launchCount = GameData::Instance()->LaunchCount();
    const int frequency = m_commonConfigParams.frequencyBanner;
    const bool isDue =
        launchCount >= FirstBannerLaunch && frequency != 0 && (launchCount - FirstBannerLaunch) % frequency == 0;
    if (!isDue || !UIManager::Instance()->IsShowHoldersBanners)
        return false;
    UIManager::ShowPanel(EPanelType::Banner, false);
    return true;
}

} // namespace Skarn
