/*
 * Declares the battle HUD as two PlayerBlock children plus a map that leads from a team to one of
 * them. RegisterMyTeam and RegisterEnemyTeam fill the map, and the setters that take a team find
 * their block through it. The round info, the super skill button and the team button belong to
 * neither side and are handled directly.
 */
#pragma once

#include "screens/hud/PlayerBlock.h"
#include "screens/hud/TableHUD.h"
#include "screens/hud/skill/SuperSkillHudButton.h"

namespace Skarn {

/// The HUD of the battle modes. The player's side is on the left, whichever team that is.
class BattleHUD : public TableHUD {
    Q_OBJECT
    QML_ELEMENT
    SKARN_CHILD(PlayerBlock, mySide, false)
    SKARN_CHILD(PlayerBlock, enemySide, true)
    SKARN_WIDGET(RoundInfoUI, roundInfo)
    SKARN_WIDGET(SuperSkillHudButton, superSkillButton)
    SKARN_WIDGET(Button, teamInfoButton)

public:
    BattleHUD();

    /// Null for a team that is not registered.
    FighterHealth* GetHealthBar(EPlayerTeam team) const;

    // Register drops EPlayerTeam::Unknown, so binding it to a side has no effect.
    void RegisterMyTeam(EPlayerTeam team) override { Register(team, mySide); }
    void RegisterEnemyTeam(EPlayerTeam team) override { Register(team, enemySide); }
    // OnShow hides the round info, so the number has to be set after the HUD is shown.
    void SetRoundNumber(int round) override { roundInfo.Show(round); }

    // The side is fixed by the choice of method; the team goes to the icon and selects the panel
    // background to show.
    void SetMyIcon(const std::string& charId, QColor color, int level, EPlayerTeam team) override;
    void SetEnemyIcon(const std::string& charId, QColor color, int level, EPlayerTeam team) override;
    void SetFightersNumber(EPlayerTeam team, int number) override;
    void HideAllFightersNumber() override;
    void UpdateCharacter(EPlayerTeam team) override;
    void ShowUpdateHudVfx(EPlayerTeam team) override;

    // Sets title, maximum and colour together. The two overloads below take the colour, and where
    // needed the maximum, from what the bar already holds.
    void SetHealth(EPlayerTeam team, const std::string& title, float hp, float maxHP, QColor color) override;
    /// Always animates, whatever `immediate` says.
    void SetHealth(EPlayerTeam team, float hp, bool immediate) override;
    /// Always animates, whatever `immediate` says.
    void SetHealth(EPlayerTeam team, float hp, float maxHP, bool immediate) override;
    // Takes the amount lost, not the health that remains, and also makes the bar visible.
    void UpdateHealth(EPlayerTeam team, float damage) override;
    void SetDamage(EPlayerTeam team, int minDamage, int maxDamage) override;
    void UpdateDamage(EPlayerTeam team, int minDamage, int maxDamage) override;
    void SetArmor(EPlayerTeam team, int defence) override;
    void UpdateArmor(EPlayerTeam team, int defence) override;

    void SetScaleResult(EPlayerTeam team, float damageCoefValue, int energy) override;
    void SetEnergy(EPlayerTeam team, int energy) override;
    void SetBlessCoef(EPlayerTeam team, float coefValue) override;
    void HideScaleInfo() override;

    void ShowSuperSkillButton(const std::string& fighterId, int energyValue, float time, bool isDisabled,
        std::function<void(bool)> onActivateResult) override;
    void ShowSuperskillIcon(EPlayerTeam team, const std::string& charId) override;
    void ShowBlockSuperskill(EPlayerTeam team) override;
    void SetupCounterSuperskill(EPlayerTeam team, const std::vector<BattleAction>& actions) override;
    void HideSuperSkillIcons() override;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnHelpBtnClick() override;
    // Reports the exit to analytics, which needs the battle to be still current.
    void BeforeExit() override;

private:
    void Register(EPlayerTeam team, PlayerBlock& side);
    // Null for a team that is not registered; callers check before use.
    PlayerBlock* SideOf(EPlayerTeam team) const;
    void SetIcon(PlayerBlock& side, const std::string& charId, QColor color, int level, EPlayerTeam team);
    void OnTeamInfoBtnclick();
    void OnCharacterIconClick(const std::string& charId, bool isRight);

    // The pointers own nothing: they refer to mySide and enemySide of this same object. OnShow
    // does not empty the map.
    std::map<EPlayerTeam, PlayerBlock*> m_registers;
};

} // namespace Skarn
