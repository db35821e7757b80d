/*
 * Drives what a battle shows for its two sides. The battle names a side by its team: Register
 * stores which block belongs to a team in m_registers, SideOf and GetHealthBar look it up, and the
 * call is passed on to a widget of that block. A team without an entry makes such a call do
 * nothing, so registration has to come before the values. Resets and calls that concern both sides
 * reach mySide and enemySide directly, without the map.
 */
#include "screens/hud/BattleHUD.h"

#include "battle/BattleController.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "ui/UIManager.h"

namespace Skarn {

BattleHUD::BattleHUD()
{
    teamInfoButton.OnClick.Add(this, &BattleHUD::OnTeamInfoBtnclick);
    // Both icons share one handler, which learns the side from the isRight argument of the click.
    for (PlayerBlock* side : {&mySide, &enemySide})
        side->fighterIcon.OnClick.Add(this, &BattleHUD::OnCharacterIconClick);
}

void BattleHUD::OnShow()
{
    HideMessage();
    // Clear hides the parts of a block but leaves m_registers alone, so a team registered earlier
    // still leads to its block.
    mySide.Clear();
    enemySide.Clear();
    superSkillButton.Hide();
    roundInfo.Hide();
    teamInfoButton.SetActive(IsGameMode(EGameMode::Single) || IsGameMode(EGameMode::Duel));
}

void BattleHUD::OnHide()
{
    TableHUD::OnHide();
    superSkillButton.Hide();
}

void BattleHUD::Register(EPlayerTeam team, PlayerBlock& side)
{
    // Unknown never gets an entry, so later calls for it are ignored. Registering a team again
    // replaces its block and keeps the entries of other teams.
    if (team != EPlayerTeam::Unknown)
        m_registers[team] = &side;
}

PlayerBlock* BattleHUD::SideOf(EPlayerTeam team) const
{
    // The lookup must not add entries: HideAllFightersNumber dereferences every stored pointer
    // without a null check.
    const auto found = m_registers.find(team);
    return found == m_registers.end() ? nullptr : found->second;
}

FighterHealth* BattleHUD::GetHealthBar(EPlayerTeam team) const
{
    PlayerBlock* side = SideOf(team);
    return side ? &side->healthBar : nullptr;
}

void BattleHUD::SetMyIcon(const std::string& charId, QColor color, int level, EPlayerTeam team)
{
    SetIcon(mySide, charId, color, level, team);
}

void BattleHUD::SetEnemyIcon(const std::string& charId, QColor color, int level, EPlayerTeam team)
{
    SetIcon(enemySide, charId, color, level, team);
}

void BattleHUD::SetIcon(PlayerBlock& side, const std::string& charId, QColor color, int level, EPlayerTeam team)
{
    side.fighterIcon.SetActive(true);
    // The last argument tells the icon whether it stands on the right. It is found by comparing
    // addresses, so it depends on the block and not on the team.
    side.fighterIcon.Setup(color, charId, level, team, &side == &enemySide);
    // The background is that of the block registered for the team. Without a registration the icon
    // still appears, but no background does.
    if (PlayerBlock* registered = SideOf(team))
        registered->panelBg.SetActive(true);
}

void BattleHUD::SetFightersNumber(EPlayerTeam team, int number)
{
    if (PlayerBlock* side = SideOf(team))
        side->fightersNumber.Show(number);
}

void BattleHUD::HideAllFightersNumber()
{
    for (const auto& [team, side] : m_registers)
        side->fightersNumber.Hide();
}

void BattleHUD::UpdateCharacter(EPlayerTeam team)
{
    if (PlayerBlock* side = SideOf(team))
        side->superSkillIcon.UpdateCharacter();
}

void BattleHUD::ShowUpdateHudVfx(EPlayerTeam team)
{
    if (PlayerBlock* side = SideOf(team))
        side->updateHUDVfx.Launch();
}

void BattleHUD::SetHealth(EPlayerTeam team, const std::string& title, float hp, float maxHP, QColor color)
{
    if (FighterHealth* bar = GetHealthBar(team))
        bar->Set(title, hp, maxHP, color);
}

void BattleHUD::SetHealth(EPlayerTeam team, float hp, bool)
{
    // An unchanged value is not passed on, so repeated updates do not set the bar again. Maximum
    // and colour are kept from the bar.
    if (FighterHealth* bar = GetHealthBar(team); bar && bar->Value() != hp)
        bar->Set(hp, bar->MaxValue(), bar->Color(), false);
}

void BattleHUD::SetHealth(EPlayerTeam team, float hp, float maxHP, bool)
{
    FighterHealth* bar = GetHealthBar(team);
    if (!bar)
        return;
    // A maximum of zero or less means "keep the present one". With a bar at 80 of 100, a call with
    // hp 60 and maxHP 0 gives 60 of 100, and with maxHP 120 it gives 60 of 120.
    const float max = maxHP > 0 ? maxHP : bar->MaxValue();
    // A new maximum alone is enough to set the bar, even when the health stays the same.
    if (bar->Value() != hp || bar->MaxValue() != max)
        bar->Set(hp, max, bar->Color(), false);
}

void BattleHUD::UpdateHealth(EPlayerTeam team, float damage)
{
    if (FighterHealth* bar = GetHealthBar(team)) {
        // PlayerBlock::Clear may have left the bar hidden, so damage has to bring it into view
        // first.
        bar->Object().SetActive(true);
        bar->GotDamage(damage);
    }
}

void BattleHUD::SetDamage(EPlayerTeam team, int minDamage, int maxDamage)
{
    if (FighterHealth* bar = GetHealthBar(team))
        bar->SetDamage(minDamage, maxDamage);
}

void BattleHUD::UpdateDamage(EPlayerTeam team, int minDamage, int maxDamage)
{
    if (FighterHealth* bar = GetHealthBar(team))
        bar->UpdateDamage(minDamage, maxDamage);
}

void BattleHUD::SetArmor(EPlayerTeam team, int defence)
{
    if (FighterHealth* bar = GetHealthBar(team))
        bar->SetDefence(defence);
}

void BattleHUD::UpdateArmor(EPlayerTeam team, int defence)
{
    if (FighterHealth* bar = GetHealthBar(team))
        bar->UpdateDefence(defence);
}

void BattleHUD::SetScaleResult(EPlayerTeam team, float damageCoefValue, int energy)
{
    // Mind the order: the bar takes the energy first, while this method takes the coefficient
    // first.
    if (PlayerBlock* side = SideOf(team))
        side->scaleStatsBar.Show(energy, damageCoefValue);
}

void BattleHUD::SetEnergy(EPlayerTeam team, int energy)
{
    if (PlayerBlock* side = SideOf(team))
        side->scaleStatsBar.UpdateEnergy(energy);
}

void BattleHUD::SetBlessCoef(EPlayerTeam team, float coefValue)
{
    if (PlayerBlock* side = SideOf(team))
        side->scaleStatsBar.UpdateDamageCoef(coefValue);
}

void BattleHUD::HideScaleInfo()
{
    // Both blocks are addressed directly, so this works even before a team is registered.
    mySide.scaleStatsBar.Hide();
    enemySide.scaleStatsBar.Hide();
}

void BattleHUD::ShowSuperSkillButton(const std::string& fighterId, int energyValue, float time, bool isDisabled,
    std::function<void(bool)> onActivateResult)
{
    superSkillButton.Init(fighterId, energyValue, time, isDisabled);
    superSkillButton.Show(std::move(onActivateResult));
}

void BattleHUD::ShowSuperskillIcon(EPlayerTeam team, const std::string& charId)
{
    if (PlayerBlock* side = SideOf(team))
        side->superSkillIcon.Show(charId);
}

void BattleHUD::ShowBlockSuperskill(EPlayerTeam team)
{
    if (PlayerBlock* side = SideOf(team))
        side->superSkillIcon.ShowBlockIcon();
}

void BattleHUD::SetupCounterSuperskill(EPlayerTeam team, const std::vector<BattleAction>& actions)
{
    if (PlayerBlock* side = SideOf(team))
        side->superSkillIcon.SetupCounter(actions);
}

void BattleHUD::HideSuperSkillIcons()
{
    mySide.superSkillIcon.Hide();
    enemySide.superSkillIcon.Hide();
}

void BattleHUD::BeforeExit()
{
    // LeaveTable calls this before it ends the battle, so the dungeon and level can still be read
    // here. Only a Single game is reported.
    const Battle* battle = BattleController::CurrentBattle();
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (battle && analytics && IsGameMode(EGameMode::Single))
        analytics->ExitDungeon(battle->DungeonIndex(), battle->LevelIndex(), GameData::Instance()->IsArMode());
}

void BattleHUD::OnTeamInfoBtnclick()
{
    // The same popup may be asking for the next fighter, and that question must stay.
    const Battle* battle = BattleController::CurrentBattle();
    if (battle && !UIManager::IsPopupShow(EPopupType::YourTeamPopup))
        UIManager::ShowYourTeamPopup(battle->TeamPool(), true, {});
}

void BattleHUD::OnHelpBtnClick()
{
    PlaySfx(ESfxType::Click);
    UIManager::Instance()->TutorialShow(ETutorialScreenType::InGame);
}

void BattleHUD::OnCharacterIconClick(const std::string& charId, bool isRight)
{
    // An icon without a character has nothing to preview, and in Preview mode clicks on icons are
    // ignored.
    if (charId.empty() || IsGameMode(EGameMode::Preview))
        return;
    // A preview that is already open is hidden first, so a click on the other icon replaces it.
    UIManager::Instance()->TutorialPreviewHide(true);
    PlaySfx(ESfxType::Click);
    UIManager::Instance()->TutorialPreviewShow(charId, isRight);
}

} // namespace Skarn
