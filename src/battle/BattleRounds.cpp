#include "battle/Battle.h"

#include "battle/BattleController.h"
#include "battle/PlayView.h"
#include "core/analytics/AnalyticsManager.h"
#include "net/ServerManager.h"
#include "ui/UIManager.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {
namespace {

using ECharState = CharacterContainer::ECharState;

/// The seconds for which the winner is left standing before the debriefing.
constexpr float DebriefingDelay = 3;

} // namespace

void Battle::OnNewRound(const BattleRound& round)
{
    Trace("Battle::OnNewRound", "New round");
    // A client that lags behind the server must still count the round that it did not finish.
    StopRoundForce();

    ++(round.WinnerId == MyId() ? m_myWinsCount : m_enemyWinsCount);
    RegisterTeams();
    for (const auto& entry : Targets().Targets()) {
        if (entry->character->CurrentState() == ECharState::Winner)
            entry->character->ResetStateOnNewRound();
    }

    m_isRoundEnd = false;
    m_isBlessingUnderWay = false;
    BeforeRound();
    m_roundWinnerId = round.WinnerId;
    m_roundLoserId = round.LoserId;
    const BattleUserObject* loser = m_battleManager ? m_battleManager->GetProfile(round.LoserId) : nullptr;
    m_roundLoserFighterId = loser ? loser->FighterId() : std::string();
    Hud().HideMessage();
    m_lastBattleRound = round;
    StartRoundActions(round);
}

void Battle::StartRoundActions(const BattleRound& round)
{
    m_currentBattleState = EBattleState::Round;
    IRoundPlayer& player = BattleController::Instance()->GetRoundPlayer(round);
    player.RegisterOnRoundPlayed(this, [this] { OnRoundEnd(); });
    player.PlayRound(round);
}

void Battle::StopRoundForce()
{
    IRoundPlayer* player = BattleController::Instance()->GetCurrentRoundPlayer();
    if (!player || !player->IsRunning())
        return;
    Trace("Battle::StopRoundForce", "Stop round Force!");
    player->Stop();

    // Only a dead fighter gives way to the next one.
    CharacterContainer* loser = PlayView::SlotOf(m_roundLoserId);
    if (loser && loser->CurrentState() != ECharState::Dead)
        loser->DoDeath();
    if (CharacterContainer* winner = PlayView::SlotOf(m_roundWinnerId))
        winner->DoWin();
    OnRoundEnd();
}

void Battle::OnRoundEnd()
{
    m_isRoundEnd = true;
    SettleUnseenFall();
    if (m_lastBattleRound) {
        if (CharacterContainer* loser = PlayView::SlotOf(m_roundLoserId))
            loser->RemoveSuperSkillEffects(false);
        if (CharacterContainer* winner = PlayView::SlotOf(m_roundWinnerId))
            winner->RemoveSuperSkillEffects(true);
    }
    CheckEndLastRoundBattle();
    Hud().HideSuperSkillIcons();
}

void Battle::OnResult(const BattleResultStruct& result)
{
    // Until the debriefing shows it, a later result of the room replaces the one before; the account has taken it too.
    if (m_currentBattleState != EBattleState::EndBattle) {
        OnEndBattle(result);
        return;
    }
    Trace("Battle::OnResult", "A later result replaces the one before");
    m_battleResult = result;
    m_isBattleWin = IsWonBy(result);
}

bool Battle::IsWonBy(const BattleResultStruct& result) const
{
    return m_battleManager && m_battleManager->GetProfile(result.WinnerId)
        && result.WinnerId == ServerManager::UserId();
}

void Battle::OnEndBattle(const BattleResultStruct& result)
{
    Trace("Battle::OnEndBattle", "End battle");
    if (result.rank && result.rank->LevelsGained > 0)
        AnalyticsManager::Instance()->RankAchieved(static_cast<int>(result.rank->Level));

    m_battleResult = result;
    m_isBattleWin = IsWonBy(result);
    m_currentBattleState = EBattleState::EndBattle;
    CheckEndLastRoundBattle();
}

void Battle::CheckEndLastRoundBattle()
{
    if (m_currentBattleState == EBattleState::EndBattle && m_isRoundEnd && !m_endSequence.IsRunning())
        m_endSequence = Delay(DebriefingDelay, [this] { ShowDebriefing(); });
    m_lastBattleRound.reset();
}

void Battle::ShowDebriefing()
{
    Trace("Battle::CheckEndLastRoundBattle", "Battle and round ended. Stop track, clean targets. Show game over.");
    // What the player sees now is the battle's result, for the account as well.
    if (m_battleManager)
        m_battleManager->SealResult();
    UIManager& ui = *UIManager::Instance();
    ui.GamePlayHUDHide();
    ui.TutorialPreviewHide(false);
    UIManager::HideAllPopups();
    // An opponent can give up in the middle of a blessing.
    UIManager::HidePanel(EPanelType::BlessingScale, true);
    UIManager::ShowScreen(EScreenType::DebriefingScreen, true, true);

    Targets().CleanAllTargets();
    PlayView::SetTracking(false);
}

} // namespace Skarn
