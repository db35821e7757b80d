/*
 * Plays a dungeon level, where the bot's fighter is announced by message but appears only after
 * the player's own. The announcement waits in m_pendingBot until either onServiceMessageChooseBot
 * or OnCharacterAdded finds the player's fighter there, and CreateBot clears it once the load
 * succeeds. The end of the battle is recorded in the analytics and in the dungeon progress, which
 * may be absent.
 */
#include "battle/flow/BattleSingle.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/save/GameData.h"
#include "data/records/DungeonState.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {

void BattleSingle::Deinit()
{
    m_pendingBot.reset();
    TeamBattle::Deinit();
}

void BattleSingle::OnBattleReady(BattleManager& session)
{
    TeamBattle::OnBattleReady(session);
    m_roundIndex = 1;
}

void BattleSingle::BeforeRestartBattle()
{
    TeamBattle::BeforeRestartBattle();
    m_pendingBot.reset();
    m_roundIndex = 1;
    Hud().SetRoundNumber(m_roundIndex);
}

void BattleSingle::OnCharacterAdded(const Target& entry)
{
    // A bot is never a choice of the player. It takes its owner from the opponent's profile, and
    // stays as it is when there is no session.
    if (entry->IsBot()) {
        if (const BattleUserObject* bot = m_battleManager ? m_battleManager->GetOpponetProfile() : nullptr)
            PlayView::Assign(*entry, bot->Id(), bot->Team);
        return;
    }
    if (!IsChoiceOpen())
        return;
    ChooseAfterSpawn(entry);
    // Covers the bot that was announced before the player had a fighter, and the one whose load
    // failed.
    if (m_pendingBot && !Targets().GetBotTarget())
        CreateBot();
}

void BattleSingle::ReportChoice(const std::string& charId)
{
    AnalyticsManager::Instance()->UsedHero(charId);
}

void BattleSingle::onServiceMessageChooseBot(const FighterChoice& choice)
{
    m_pendingBot = choice;
    // Otherwise the bot stays pending until the player's fighter is added.
    if (PlayView::SlotOf(MyId()))
        CreateBot();
    ShowChosenFighter(choice);
}

void BattleSingle::CreateBot()
{
    StopRoundForce();
    // A bot that fails to load stays pending, and is tried again with the player's next fighter.
    Targets()
        .CreateBot(m_pendingBot->FighterId)
        .Then(m_battleManager, [this, bot = *m_pendingBot](const auto& creation) {
            if (!creation.Succeeded())
                return;
            if (const auto& entry = creation.Result())
                PlayView::Assign(*entry, bot.PlayerId, bot.Team);
            m_pendingBot.reset();
        });
}

void BattleSingle::OnBlessEvent(const BlessEventData& event)
{
    TeamBattle::OnBlessEvent(event);
    if (event.Event == EServerFlags::FlagRDY)
        Hud().SetRoundNumber(RoundNumber());
}

int BattleSingle::RoundNumber() const
{
    // The state counts the rounds that could not be read too.
    const BattleUserObject* me = m_battleManager ? m_battleManager->GetMyProfile() : nullptr;
    // The larger count wins: with m_roundIndex at 2 but 1 win and 2 losses in the profile, the
    // round is 1 + 2 + 1 = 4.
    return std::max(m_roundIndex, me ? me->RoundWins + me->RoundLoss + 1 : 1);
}

void BattleSingle::OnRoundEnd()
{
    ++m_roundIndex;
    TeamBattle::OnRoundEnd();
}

void BattleSingle::OnEndBattle(const BattleResultStruct& result)
{
    TeamBattle::OnEndBattle(result);
    RecordOutcome();
}

void BattleSingle::RecordOutcome()
{
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    DungeonState* progress = GameData::Instance()->DungeonStateData.get();
    // Only the analytics get the numbers raised by one, so index 2 is reported as 3; the progress
    // is asked with the plain indices.
    const int dungeon = DungeonIndex() + 1;
    const int level = LevelIndex() + 1;
    analytics.DungeonFinish(dungeon, level, GameData::Instance()->IsArMode());

    if (!IsBattleWin()) {
        analytics.DungeonLose(dungeon, level);
        if (progress && progress->IsLastOpenedLevel(DungeonIndex(), LevelIndex()))
            analytics.DungeonFirstLose(dungeon, level);
        return;
    }

    analytics.DungeonWin(dungeon, level);
    // Without progress, or when no next level is opened by this win, it is not reported as a first
    // win.
    if (!progress || !progress->TryOpenNextLevel(DungeonIndex(), LevelIndex()))
        return;
    analytics.DungeonFirstWin(dungeon, level);
    // The server has the last word on a new dungeon: without progress, the screens fetch it again.
    if (DungeonIndex() < progress->GetLastOpenedDungeonIndex())
        progress->Clear();
}

void BattleArSingle::OnFighterRequested(const Participant& participant)
{
    BattleSingle::OnFighterRequested(participant);
    TrackCardsUnlessInTutorial();
    if (participant->IsMe())
        ChooseWaitingCard();
}

} // namespace Skarn
