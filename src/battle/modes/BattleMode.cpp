/*
 * Gives the modes that fight battles a common set-up, entry into play and way out. SetUpBattle
 * hangs handlers on the battle that the controller has just initialised; they run later, as the
 * battle reports its progress, and the last of them calls the mode's success handler. Leaving
 * comes in two halves, navigation in ReturnToMenus and then TearDown, so that the second can also
 * be used alone.
 */
#include "battle/modes/BattleMode.h"

#include "battle/BattleController.h"
#include "battle/PlayView.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "platform/Memory.h"
#include "ui/UIManager.h"

namespace Skarn {

Battle& BattleMode::SetUpBattle(EGameMode gameMode, bool isAr, Action successHandler)
{
    Object().SetActive(true);
    PlayView::EnableFlyer(false);
    PlayView::UseTargets(isAr);
    BattleController::Instance()->Initialize(gameMode);

    // Initialize has to come first: the current battle is dereferenced here without a test.
    Battle& battle = *BattleController::CurrentBattle();
    const auto trace = [this](std::string_view step) {
        Log::Info(Format("[{0}::Initialize] On battle {1}", Object().Name(), step));
    };
    battle.OnCreated = [trace] { trace("created"); };
    battle.OnPrepare = [trace] {
        trace("prepare");
        UIManager::HideWaitingScreen();
        // A message left open on the menu, such as the copied invite link, has had its say once the team is chosen.
        UIManager::HideAllPopups();
        UIManager::ShowScreen(EScreenType::HeroSelectionScreen, true, true);
    };
    battle.OnReadyStart = [trace, successHandler = std::move(successHandler)] {
        trace("ready start");
        UIManager::HideWaitingScreen();
        successHandler();
    };
    return battle;
}

void BattleMode::Refuse(const std::string& warning, const Action& errorHandler)
{
    Log::Warning(warning);
    UIManager::HideWaitingScreen();
    UIManager::ShowOneButtonPopup(
        ScriptLocalization::PUP_SERVER_INTERNAL_ERROR(), {}, ScriptLocalization::PUP_BTN_OK());
    errorHandler();
}

// This is undone in two places: ReturnToMenus hides the HUD, while TearDown switches multi-touch
// off and lifts the music's pause.
void BattleMode::EnterPlay()
{
    Input::Current().SetMultiTouchEnabled(true);
    UIManager::HideAllScreens();
    UIManager::HideAllPopups();
    UIManager::Instance()->GamePlayHUDShow();
    SoundManager::Instance()->MusicPause(true);
}

void BattleMode::ReturnToMenus()
{
    UIManager::Instance()->GamePlayHUDHide();
    PlayView::Targets().CleanAllTargets();

    // The debriefing needs no room, and its chests may be opening.
    const EScreenType top = UIManager::TopScreenType();
    if (top == EScreenType::DebriefingScreen)
        return;
    UIManager::HideWaitingScreen();
    UIManager::HideAllPopups();
    // From these two screens the player is not moved, only popups and the waiting screen go. Any
    // other top screen, such as the hero selection, gives way to the main menu.
    if (top == EScreenType::MainMenuScreen || top == EScreenType::LibraryScreen)
        return;
    UIManager::HideAllScreens();
    UIManager::ShowScreen(EScreenType::MainMenuScreen, true, true);
}

void BattleMode::TearDown()
{
    Input::Current().SetMultiTouchEnabled(false);
    BattleController::Instance()->Deinit();
    BattleManager::EndBattle(true);
    PlayView::Close();
    UIManager::HidePanel(EPanelType::BlessingScale, true);
    SoundManager::Instance()->MusicPause(false);
    GameManager::Instance()->ExitBattle();
    ReturnFreedMemory();
}

// TearDown is static and knows no mode, so switching the object off is left to this method.
void BattleMode::Deinit()
{
    TearDown();
    Object().SetActive(false);
}

void BattleMode::ExitMode()
{
    ReturnToMenus();
    Deinit();
}

} // namespace Skarn
