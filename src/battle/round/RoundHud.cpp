/*
 * Translates round data and session data into calls on the HUD. ShowOpening walks the session's
 * participants, fills each side from the round's first action, and lets ShowSuperSkill derive the
 * super-skill display from that participant's actions in the whole round. ShowState needs no
 * session and refreshes only health, damage and armor.
 */
#include "battle/round/RoundHud.h"

#include "battle/BattleController.h"
#include "battle/HudFighter.h"
#include "battle/round/ActionIds.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn::RoundHud {
namespace {

/// The fighter's own gain, which a skill may have changed, goes before the one that the blessing earned.
float BlessingGain(const BattleUserObject& participant)
{
    // A gain of 0, like a missing fighter, falls back to the blessing's own value.
    const bool hasOwnGain = participant.Fighter && participant.Fighter->BlessGain > 0;
    return hasOwnGain ? participant.Fighter->BlessGain : participant.BlessData.Gain;
}

void ShowSuperSkill(const BattleUserObject& participant, const std::string& fighterId, const BattleRound& round)
{
    // This works on a copy, because the HUD's counter is given this participant's actions alone
    // while the round stays untouched.
    std::vector<BattleAction> actions = round.Actions;
    std::erase_if(actions, [&](const BattleAction& action) { return action.OwnerId != participant.Id(); });

    bool isNegated = false;
    bool isActivated = false;
    bool hasCooldown = false;
    // The flags accumulate over all the actions, so one matching action is enough. A cooldown
    // counts only on an activation.
    for (const BattleAction& action : actions) {
        const bool activates = action.ActionId == ActionIds::Activate;
        isNegated |= action.SkillState == ESkillState::SkillNegated;
        isActivated |= activates;
        hasCooldown |= activates && action.AttackerState.Cooldown > 0;
    }

    // The player's own icon has been there since the super-skill exchange, which only training goes without.
    const bool hasIcon = participant.IsMe() && BattleManager::Instance()->BattleInfo().Mode != EBattleMode::ARTraining;
    GamePlayHUD& hud = BattleController::Hud();
    if (!hasIcon && (isActivated || isNegated))
        hud.ShowSuperskillIcon(participant.Team, fighterId);
    // Negation takes precedence: a skill that was both activated and negated shows the block and
    // no counter.
    if (isNegated)
        hud.ShowBlockSuperskill(participant.Team);
    else if (hasCooldown)
        hud.SetupCounterSuperskill(participant.Team, actions);
}

} // namespace

void ShowOpening(const BattleRound& round)
{
    const BattleManager* session = BattleManager::Instance();
    // The first action is read below, so a round without actions leaves the HUD as it was.
    if (!session || round.Actions.empty())
        return;

    for (const auto& participant : session->Participants()) {
        HudFighter fighter = HudFighter::InRound(round.Actions.front().GetMyFighter(participant->Id()));
        // An opponent's level comes from the session's fighter and replaces the one taken from the
        // action.
        if (!participant->IsMe() && participant->Fighter)
            fighter.Level = participant->Fighter->Level;
        fighter.Show(participant->Team, participant->IsMe());
        ShowSuperSkill(*participant, fighter.FighterId, round);

        if (participant->IsMe())
            BattleController::Hud().SetBlessCoef(participant->Team, BlessingGain(*participant));
        else
            BattleController::Hud().SetScaleResult(participant->Team, BlessingGain(*participant), participant->Energy);
    }
}

void ShowState(EPlayerTeam team, const RADaziderData& fighter)
{
    GamePlayHUD& hud = BattleController::Hud();
    hud.SetHealth(team, static_cast<float>(fighter.HP()), static_cast<float>(fighter.MaxHP()), true);
    // Damage is shown as a range, armor by its minimum alone.
    hud.UpdateDamage(team, fighter.MinDamage(), fighter.MaxDamage());
    hud.UpdateArmor(team, fighter.MinArmor());
}

} // namespace Skarn::RoundHud
