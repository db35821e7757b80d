#pragma once

#include "data/battle/EPlayerTeam.h"
#include "engine/Tween.h"
#include "ui/views/ScreenBase.h"

namespace Skarn {

struct BattleAction;

/// The base of the in-battle HUDs, and all that a battle knows of them. A HUD overrides what it shows.
class GamePlayHUD : public ScreenBase {
    Q_OBJECT
    QML_ELEMENT
    SKARN_WIDGET(Widget, messageRoot)
    SKARN_WIDGET(Label, messageText)
    SKARN_WIDGET(Widget, waitingRoot)
    SKARN_WIDGET(Widget, waitingRing)
    SKARN_WIDGET(Label, waitingText)

public:
    GamePlayHUD();

    void ShowMessage(const std::string& message);
    void HideMessage();
    virtual void SetMessage(const std::string& message) { messageText.SetText(message); }

    /// Tells the player that the battle is waiting, and for what, over the table and clear of its buttons.
    void ShowWaitingNotice(const std::string& text);
    void HideWaitingNotice();
    bool IsWaitingNoticeShown() const { return waitingRoot.Active(); }
    /// Asks whether to leave the battle, as the HUD's exit does, also from before the HUD is shown.
    virtual void AskToLeave() { }

    void OnShowMatchmakingScreenBtnClick();

    /// A side shows nothing until its team is registered.
    virtual void RegisterMyTeam(EPlayerTeam) { }
    virtual void RegisterEnemyTeam(EPlayerTeam) { }

    virtual void SetRoundNumber(int /*round*/) { }
    virtual void SetMyIcon(const std::string& /*charId*/, QColor, int /*level*/, EPlayerTeam) { }
    virtual void SetEnemyIcon(const std::string& /*charId*/, QColor, int /*level*/, EPlayerTeam) { }
    virtual void SetFightersNumber(EPlayerTeam, int /*number*/) { }
    virtual void HideAllFightersNumber() { }
    virtual void UpdateCharacter(EPlayerTeam) { }
    virtual void ShowUpdateHudVfx(EPlayerTeam) { }

    virtual void SetHealth(EPlayerTeam, const std::string& /*title*/, float /*hp*/, float /*maxHP*/, QColor) { }
    virtual void SetHealth(EPlayerTeam, float /*hp*/, bool /*immediate*/) { }
    /// As a round's state gives the fighter: its health now and its full health. A full health of 0 or less keeps
    /// the bar's maximum.
    virtual void SetHealth(EPlayerTeam, float /*hp*/, float /*maxHP*/, bool /*immediate*/) { }
    virtual void UpdateHealth(EPlayerTeam, float /*damage*/) { }
    virtual void SetDamage(EPlayerTeam, int /*minDamage*/, int /*maxDamage*/) { }
    virtual void UpdateDamage(EPlayerTeam, int /*minDamage*/, int /*maxDamage*/) { }
    virtual void SetArmor(EPlayerTeam, int /*defence*/) { }
    virtual void UpdateArmor(EPlayerTeam, int /*defence*/) { }

    virtual void SetScaleResult(EPlayerTeam, float /*damageCoefValue*/, int /*energy*/) { }
    virtual void SetEnergy(EPlayerTeam, int /*energy*/) { }
    virtual void SetBlessCoef(EPlayerTeam, float /*coefValue*/) { }
    virtual void HideScaleInfo() { }

    virtual void ShowSuperSkillButton(const std::string& /*fighterId*/, int /*energyValue*/, float /*time*/,
        bool /*isDisabled*/, std::function<void(bool)> /*onActivateResult*/)
    {
    }
    virtual void ShowSuperskillIcon(EPlayerTeam, const std::string& /*charId*/) { }
    virtual void ShowBlockSuperskill(EPlayerTeam) { }
    virtual void SetupCounterSuperskill(EPlayerTeam, const std::vector<BattleAction>&) { }
    virtual void HideSuperSkillIcons() { }

    virtual void ToggleDebugTools() { }

private:
    Tween m_ringTurn;
};

} // namespace Skarn
