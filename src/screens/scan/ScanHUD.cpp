/*
 * Runs the viewfinder: a message and perhaps a tutorial when it is shown, the tutorial again from
 * the help button, and an exit that asks first. The exit button and the back key share
 * OnBackButtonClick, whose popup passes its answer to OnExitAnswered; the game mode is ended only
 * there.
 */
#include "screens/scan/ScanHUD.h"

#include "battle/modes/GameModeController.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

void OnExitAnswered(PopupBase::EBtnClicked answer)
{
    if (answer != PopupBase::EBtnClicked::FirstBtn)
        return;
    GameModeController::Instance()->CurrentGameMode()->Deinit();
    SoundManager::Instance()->StopAllSounds();
    // Played after StopAllSounds, so that stopping the sounds does not cut the click off.
    PlaySfx(ESfxType::Click);
    UIManager::HideOneButtonPopUp();
}

} // namespace

ScanHUD::ScanHUD()
{
    exitButton.OnClick.Add(this, &ScanHUD::OnBackButtonClick);
    helpButton.OnClick.Add(this, [] {
        UIManager::Instance()->TutorialShow(ETutorialScreenType::Scan);
        PlaySfx(ESfxType::Click);
    });
}

void ScanHUD::OnShow()
{
    ShowMessage(ScriptLocalization::SCR_SCAN_START_TEXT());
    UIManager::Instance()->TryTutorialShow(ETutorialScreenType::Scan);
}

void ScanHUD::OnBackButtonClick()
{
    using namespace ScriptLocalization;
    PlaySfx(ESfxType::ClickBack);
    UIManager::ShowTwoButtonsPopup(PUP_BATTLE_EXIT_TEXT(), OnExitAnswered, PUP_BTN_YES(), PUP_BTN_NO());
}

} // namespace Skarn
