/*
 * Controls how a player leaves a table. The back key first closes what lies over the HUD, and
 * otherwise asks the same question as the exit button. A yes leads to LeaveTable, which lets the
 * derived HUD act through BeforeExit and then ends the battle.
 */
#include "screens/hud/TableHUD.h"

#include "battle/BattleController.h"
#include "core/GameManager.h"
#include "core/localization/ScriptLocalization.h"
#include "core/sound/SoundManager.h"
#include "ui/UIManager.h"

namespace Skarn {

TableHUD::TableHUD()
{
    exitButton.OnClick.Add(this, &TableHUD::OnExitBtnClick);
    helpButton.OnClick.Add(this, &TableHUD::OnHelpBtnClick);
}

bool TableHUD::IsGameMode(EGameMode gameMode)
{
    // Without a game manager the answer is false for every mode.
    return GameManager::Instance() && GameManager::Instance()->CurrentGameMode() == gameMode;
}

void TableHUD::OnBackButtonClick()
{
    UIManager& ui = *UIManager::Instance();
    // One press closes one overlay. If both are open, the character preview goes first and the
    // tutorial waits for the next press.
    if (ui.IsTutorialPreviewShow() || ui.IsTutorialShow()) {
        PlaySfx(ESfxType::ClickBack);
        ui.IsTutorialPreviewShow() ? ui.TutorialPreviewHide(false) : ui.TutorialHide();
        return;
    }

    // A lone popup does not get the back key from the UI manager. The team list closes on it; the picker does not.
    if (UIManager::IsPopupShow(EPopupType::YourTeamPopup)) {
        UIManager::GetPopup(EPopupType::YourTeamPopup)->OnBackButtonClick();
        // The popup's own handler decides whether it closes. If it is still open, the press goes
        // on to the exit question.
        if (!UIManager::IsPopupShow(EPopupType::YourTeamPopup))
            return;
    }
    OnExitBtnClick();
}

void TableHUD::OnHide()
{
    HideTutorials();
    UIManager::HidePopup(EPopupType::YourTeamPopup);
    UIManager::HidePopup(EPopupType::SelectCharacterPopup);
}

void TableHUD::HideTutorials()
{
    UIManager::Instance()->TutorialPreviewHide(false);
    UIManager::Instance()->TutorialHide();
}

void TableHUD::OnExitBtnClick()
{
    PlaySfx(ESfxType::ClickBack);
    HideTutorials();
    UIManager::ShowTwoButtonsPopup(ScriptLocalization::PUP_BATTLE_EXIT_TEXT(),
        Guard([this](PopupBase::EBtnClicked button) { OnBattleExitPopupClose(button); }),
        ScriptLocalization::PUP_BTN_YES(), ScriptLocalization::PUP_BTN_NO());
}

void TableHUD::OnBattleExitPopupClose(PopupBase::EBtnClicked button)
{
    // The first button carries the yes label. With another answer the battle simply goes on.
    if (button == PopupBase::EBtnClicked::FirstBtn)
        LeaveTable();
}

void TableHUD::LeaveTable()
{
    // Has to run before EndBattle, because derived HUDs read the current battle in it.
    BeforeExit();
    if (Battle* battle = BattleController::CurrentBattle())
        battle->EndBattle();
    if (SoundManager* sound = SoundManager::Instance())
        sound->StopAllSounds();
    // Played after StopAllSounds, which would otherwise cut the click off.
    PlaySfx(ESfxType::Click);
    UIManager::HideOneButtonPopUp();
}

} // namespace Skarn
