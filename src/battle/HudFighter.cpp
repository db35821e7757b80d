/*
 * Brings two descriptions of a fighter, the room's and a round action's, to one set of figures and
 * writes them to a side of the HUD. Chosen and InRound build the value, and Show then sends it out
 * in one go. Damage limits of a chosen fighter and both kinds of armor lose their fraction on the
 * way, while health stays a float.
 */
#include "battle/HudFighter.h"

#include "battle/BattleController.h"
#include "core/GameManager.h"
#include "core/helpers/MathHelpers.h"
#include "data/tables/SkarnSettings.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {
namespace {

int Truncate(float value)
{
    // The fraction is cut before the conversion, so 7.9 gives 7, where rounding alone would give
    // 8.
    return MathHelpers::RoundToInt(std::trunc(value));
}

int ArmorOf(const FighterDataBase& fighter)
{
    // A fighter without armor, or with an invalid value, counts as 0; the first test keeps a
    // missing one from being read.
    return fighter.Armor && fighter.Armor->IsValid() ? Truncate(fighter.Armor->MinValue) : 0;
}

} // namespace

HudFighter HudFighter::Chosen(const FighterDataBase& fighter)
{
    return {fighter.FighterId, fighter.Level, fighter.Health.MinValue, fighter.Health.MaxValue,
        Truncate(fighter.Damage.MinValue), Truncate(fighter.Damage.MaxValue), ArmorOf(fighter)};
}

HudFighter HudFighter::InRound(const RADaziderData& fighter)
{
    return {fighter.FighterId, fighter.Level, static_cast<float>(fighter.HP()), static_cast<float>(fighter.MaxHP()),
        fighter.MinDamage(), fighter.MaxDamage(), ArmorOf(fighter)};
}

void HudFighter::RegisterTeam(EPlayerTeam team, bool isMine)
{
    if (isMine)
        BattleController::Hud().RegisterMyTeam(team);
    else
        BattleController::Hud().RegisterEnemyTeam(team);
}

void HudFighter::Show(EPlayerTeam team, bool isMine) const
{
    GamePlayHUD& hud = BattleController::Hud();
    const QColor color = isMine ? GameManager::Instance()->MyColor() : GameManager::Instance()->EnemyColor();
    const std::string name = SkarnSettings::Instance()->CharactersSettings().GetCharacterName(FighterId);

    RegisterTeam(team, isMine);
    hud.SetHealth(team, name, Health, MaxHealth, color);
    hud.SetDamage(team, MinDamage, MaxDamage);
    hud.SetArmor(team, Armor);
    if (isMine)
        hud.SetMyIcon(FighterId, color, Level, team);
    else
        hud.SetEnemyIcon(FighterId, color, Level, team);
    hud.ShowUpdateHudVfx(team);
}

} // namespace Skarn
