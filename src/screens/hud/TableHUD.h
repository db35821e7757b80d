#pragma once

#include "core/EGameMode.h"
#include "ui/hud/GamePlayHUD.h"
#include "ui/views/PopupBase.h"

namespace Skarn {

/// What the HUDs over a table of fighters share: the buttons for help and for leaving.
class TableHUD : public GamePlayHUD {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HUDs are made by the UI manager")
    SKARN_WIDGET(Button, exitButton)
    SKARN_WIDGET(Button, helpButton)

public:
    /// Closes what lies over the HUD, or else asks whether to leave.
    void OnBackButtonClick() override;
    void AskToLeave() override { OnExitBtnClick(); }

protected:
    TableHUD();

    void OnHide() override;
    virtual void OnHelpBtnClick() = 0;
    /// The player is leaving, and the battle is still there.
    virtual void BeforeExit() = 0;
    /// Ends the mode and returns to the menu.
    void LeaveTable();
    static bool IsGameMode(EGameMode gameMode);

private:
    void OnExitBtnClick();
    void OnBattleExitPopupClose(PopupBase::EBtnClicked button);
    static void HideTutorials();
};

} // namespace Skarn
