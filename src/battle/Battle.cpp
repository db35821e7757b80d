#include "battle/Battle.h"

#include "battle/BattleController.h"
#include "battle/BlessingPanels.h"
#include "battle/HudFighter.h"
#include "battle/PlayView.h"
#include "battle/modes/GameModeController.h"
#include "core/helpers/ActionHelpers.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "net/protocol/JSONFields.h"
#include "ui/UIManager.h"
#include "ui/hud/GamePlayHUD.h"

namespace Skarn {
namespace {

/// The longest that any step keeps a client waiting is a duellist's three minutes to choose a fighter; a server that
/// has said nothing for a minute more is taken to be gone.
constexpr float ServerSilenceLimit = 240;
/// As long as any request to a server may go unanswered: after it, the player is told what the table waits for.
constexpr float WaitingNoticeAfter = 15;

void ResetTrainingPanel()
{
    if (auto* panel = BlessingPanel<ITrainingBlessingPanel>())
        panel->ResetData();
}

} // namespace

void Battle::Initialize()
{
    Object().SetActive(true);
    MakeCurrent();
    m_subscriptions.clear();
    m_subscriptions.push_back(BattleManager::onBattleReady.Subscribe(std::bind_front(&Battle::OnBattleReady, this)));
    m_subscriptions.push_back(Targets().onCharacterAdded.Subscribe(std::bind_front(&Battle::OnCharacterAdded, this)));
}

void Battle::Deinit()
{
    m_currentBattleState = EBattleState::Unknow;
    ResetScore();
    m_isRoundEnd = false;
    m_teamPool.clear();
    m_lastUserProfile.reset();
    m_lastBattleRound.reset();
    m_isBlessingUnderWay = m_isOpponentsTurn = false;
    m_tableHeldUntil = 0;
    ShowWaitingNotice(EAwaited::Nobody);
    OnCreated = OnPrepare = OnReadyStart = nullptr;

    m_subscriptions.clear();
    m_sessionSubscriptions.clear();
    m_battleManager = nullptr;
    ResignCurrent();
    Object().SetActive(false);
}

void Battle::OnBattleReady(BattleManager& session)
{
    Trace("Battle::OnBattleReady", "Battle ready");
    ResetTrainingPanel();
    ResetScore();
    m_currentBattleState = EBattleState::BattleReady;
    m_battleManager = &session;
    m_isRoundEnd = true;
    m_isBlessingUnderWay = m_isOpponentsTurn = false;
    m_tableHeldUntil = 0;

    m_sessionSubscriptions.clear();
    const auto listen = [this](auto& event, auto handler) {
        m_sessionSubscriptions.push_back(event.Subscribe(std::bind_front(handler, this)));
    };
    // Once the result is in, the room has nothing to show until a restart: whatever it says meanwhile is ignored, so
    // that no battle screen opens over the debriefing.
    const auto listenInPlay = [this](auto& event, auto handler) {
        m_sessionSubscriptions.push_back(event.Subscribe([this, handler](const auto& argument) {
            if (m_currentBattleState != EBattleState::EndBattle)
                (this->*handler)(argument);
        }));
    };
    listenInPlay(session.onFighterRequested, &Battle::OnFighterRequested);
    listenInPlay(session.onNewRound, &Battle::OnNewRound);
    listen(session.onEndBattle, &Battle::OnResult);
    listen(session.onPlayerJoined, &Battle::OnPlayerJoined);
    listen(session.onPlayerLeft, &Battle::OnPlayerLeft);
    listen(session.onBattleTerminated, &Battle::onBattleTerminated);
    listenInPlay(session.onServiceMessage, &Battle::onServiceMessage);
    listen(session.onServerError, &Battle::onServerError);
    listenInPlay(session.onBlessEvent, &Battle::OnBlessEvent);
    listenInPlay(session.onNewMessage, &Battle::OnNewMessage);
    m_serverWatch.Stop();
    ShowWaitingNotice(EAwaited::Nobody);
    m_serverWatch = StartRoutine(WatchServer());

    ActionHelpers::SafeInvoke(OnCreated);
    UIManager::Instance()->SetOnTutorialCloseCallback([self = Weak(this)] {
        if (self && self->m_battleManager)
            self->OnTutorialClose();
    });
}

void Battle::OnPlayerJoined(const BattleUserObject& participant)
{
    Trace("Battle::OnPlayerJoined", "Player joined to room: " + participant.Id());
}

void Battle::OnPlayerLeft(const BattleUserObject&)
{
    Trace("Battle::OnPlayerLeft", "Player left room");
}

void Battle::onServerError(const ServiceMessage& message)
{
    Trace("Battle::onServerError", Format("Error type: {0}", message.Type));
}

void Battle::OnTutorialClose()
{
    const EGameMode mode = GameManager::Instance()->CurrentGameMode();
    if (mode == EGameMode::Single || mode == EGameMode::Duel || mode == EGameMode::Training)
        PlayView::SetTracking(true);
}

// The team

void Battle::SelectFightersPool(const std::vector<std::string>& fighterIds)
{
    if (m_battleManager)
        m_battleManager->SendFightersPool(fighterIds);
}

const TeamPoolFighter* Battle::GetPoolFighter(const std::string& charId) const
{
    const auto found = std::ranges::find(m_teamPool, charId, &TeamPoolFighter::CharId);
    return found != m_teamPool.end() ? &*found : nullptr;
}

bool Battle::IsCanUseFighter(const std::string& charId) const
{
    return std::ranges::any_of(
        m_teamPool, [&](const TeamPoolFighter& each) { return each.CharId == charId && each.IsAlive; });
}

int Battle::MyLivingFightersCount() const
{
    return static_cast<int>(std::ranges::count(m_teamPool, true, &TeamPoolFighter::IsAlive));
}

void Battle::FighterDied(const std::string& charId)
{
    const auto found = std::ranges::find(m_teamPool, charId, &TeamPoolFighter::CharId);
    if (found != m_teamPool.end())
        found->IsAlive = false;
}

int Battle::FightersNumber(const BattleUserObject& participant) const
{
    if (participant.IsMe())
        return MyLivingFightersCount();
    // Every round lost costs a hero, so the rounds that the state counts as lost tell of falls in rounds that could not
    // be read as well.
    return std::min(m_enemyFightersNumber, std::max(m_enemyPoolSize - participant.RoundLoss, 0));
}

void Battle::UpdateFightersNumber()
{
    for (const Participant& participant : SessionParticipants())
        Hud().SetFightersNumber(participant->Team, FightersNumber(*participant));
}

// Choosing fighters

void Battle::OnFighterRequested(const Participant& participant)
{
    Trace("Battle::OnFighterRequested", "Need fighter");
    ResetTrainingPanel();
    m_isFighterSended = false;
    m_lastUserProfile = participant;
    m_currentBattleState = EBattleState::FighterRequested;
    m_isBlessingUnderWay = false;
    m_isOpponentsTurn = !participant->IsMe();
    SettleUnseenFall();
}

void Battle::SettleUnseenFall()
{
    // The room asks for a fighter only for a side that has none standing. One that still stands there fell in a round
    // that could not be read, or was never taken: the state that came with the request says which, and the stand and
    // the HUD let it go alike, as after its death. A round that is still playing settles it by itself.
    if (!IsChoiceOpen() || !m_isRoundEnd)
        return;
    const BattleUserObject& owner = *m_lastUserProfile;
    CharacterContainer* slot = PlayView::SlotOf(owner.Id());
    if (!slot || slot->CurrentState() == CharacterContainer::ECharState::Dead)
        return;
    const std::string fighterId = slot->CharId();
    if (owner.Fighter && owner.FighterId() == fighterId && owner.Fighter->Health.MinValue > 0)
        return;

    Trace("Battle::SettleUnseenFall", Format("{0} of {1} is no longer in play", fighterId, owner.Id()));
    slot->DoDeath();
    if (owner.LastFighterId != fighterId && owner.FighterId() != fighterId)
        return;
    Hud().SetHealth(owner.Team, 0, false);
    if (owner.IsMe())
        FighterDied(fighterId);
    else
        --m_enemyFightersNumber;
    if (!m_teamPool.empty())
        UpdateFightersNumber();
}

bool Battle::IsMyFighterRequested() const
{
    return m_currentBattleState == EBattleState::FighterRequested && m_lastUserProfile && m_lastUserProfile->IsMe();
}

bool Battle::IsChoiceOpen() const
{
    return m_currentBattleState == EBattleState::FighterRequested && m_lastUserProfile && !m_isFighterSended;
}

void Battle::TrackCardsUnlessInTutorial()
{
    if (!UIManager::Instance()->IsTutorialShow())
        PlayView::SetTracking(true);
}

void Battle::ShowPlacementHint(const std::string& firstHint)
{
    const bool hasFought = m_myWinsCount + m_enemyWinsCount != 0;
    // On the stand too: the choice rises below the hint.
    Hud().ShowMessage(hasFought ? ScriptLocalization::HUD_REPLACE_CARD() : firstHint);
}

void Battle::TakeFighter(const Target& entry)
{
    Trace("Battle::TakeFighter", "Selected fighter and send to the server");
    Hud().HideMessage();
    PlayView::Assign(*entry, m_lastUserProfile->Id(), m_lastUserProfile->Team);
    m_isFighterSended = true;
}

void Battle::ChooseWaitingCard()
{
    // A card from outside the team may have been laid down while it was not the player's turn.
    const Target entry = Targets().FindTarget([this](const CardTargets::TargetData& each) {
        return each.ownerId.empty() && !each.IsBot() && (m_teamPool.empty() || IsCanUseFighter(each.charId));
    });
    if (!entry)
        return;
    TakeFighter(entry);
    InvokeSendChooseFighter(entry->charId);
}

void Battle::ChooseAfterSpawn(const Target& entry)
{
    TakeFighter(entry);
    Delay(entry->character->SpawnLength(), [this, charId = entry->charId] { InvokeSendChooseFighter(charId); });
}

void Battle::InvokeSendChooseFighter(const std::string& charId)
{
    ReportChoice(charId);
    if (m_currentBattleState == EBattleState::FighterRequested && m_battleManager)
        m_battleManager->ChooseFighter(*m_lastUserProfile, charId);
}

void Battle::onServiceMessage(const ServiceMessage& message)
{
    Trace("Battle::onServiceMessage", Format("Type: {0}", message.Type));
    const bool namesFighter = StringHelpers::IsValid(message.GetStringValue(JSONFields::FIGHTER_ID));
    if (IsOutOfPlay() || message.Type != EMessageType::Choose || !namesFighter)
        return;

    const FighterChoice choice{message.GetStringValue(JSONFields::PLAYER_ID),
        message.GetStringValue(JSONFields::FIGHTER_ID),
        DictionaryHelpers::GetEnumValue(message.Data, JSONFields::TEAM_ID, EPlayerTeam::Unknown)};
    if (m_lastUserProfile && choice.PlayerId == m_lastUserProfile->Id())
        m_isOpponentsTurn = false;
    if (message.GetBoolValue("is_ai"))
        onServiceMessageChooseBot(choice);
    else
        onServiceMessageChooseFighter(choice);
}

void Battle::onServiceMessageChooseFighter(const FighterChoice& choice)
{
    ShowChosenFighter(choice);
    UpdateOwners();
}

void Battle::ShowChosenFighter(const FighterChoice& choice)
{
    const BattleUserObject* owner = m_battleManager->GetProfile(choice.PlayerId);
    if (!owner || owner->Team != choice.Team || owner->FighterId() != choice.FighterId)
        return;
    HudFighter::Chosen(*owner->Fighter).Show(owner->Team, owner->IsMe());
    // A battle without teams has nothing to count.
    if (!m_teamPool.empty())
        Hud().SetFightersNumber(owner->Team, FightersNumber(*owner));
    Hud().SetScaleResult(owner->Team, owner->BlessData.Gain, owner->Energy);
}

void Battle::UpdateOwners()
{
    if (m_battleManager)
        Targets().UpdateOwners(Participants());
}

// Restarting and leaving

void Battle::RestartBattle()
{
    ResetScore();
    if (!m_battleManager) {
        EndBattle();
        return;
    }
    BeforeRestartBattle();
    m_battleManager->RestartBattle();
}

void Battle::BeforeRestartBattle()
{
    Targets().CleanAllTargets();
    m_currentBattleState = EBattleState::BattleReady;
    UIManager::Instance()->GamePlayHUDShow();
}

void Battle::EndBattle()
{
    BattleManager::EndBattle(false);
    StopPlaying();
    ExitMode();
}

void Battle::onBattleTerminated(const std::string& reason)
{
    Trace("Battle::onBattleTerminated", "Battle terminated");
    const bool isDuel = GameManager::Instance()->CurrentGameMode() == EGameMode::Duel;
    // A challenge that was withdrawn takes its room along, also before this phone got in.
    const bool isCalledOff = isDuel && (reason == "opponent_withdrew" || m_battleManager->IsRoomGone());
    const bool isOpponentGone = isDuel && reason.starts_with("opponent_");
    // At the debriefing the room has nothing more to give, so its loss is not worth a word.
    const bool isCutShort = (m_battleManager->IsLost() || isOpponentGone || isCalledOff)
        && UIManager::TopScreenType() != EScreenType::DebriefingScreen;
    StopPlaying();
    ExitMode();
    if (isCutShort) {
        const char* term = isCalledOff ? "PUP_DUEL_CALLED_OFF"
            : isOpponentGone           ? "PUP_OPPONENT_GONE"
                                       : "PUP_SERVER_INTERNAL_ERROR";
        UIManager::ShowOneButtonPopup(Translate(term), {}, ScriptLocalization::PUP_BTN_OK());
    }
}

Routine Battle::WatchServer()
{
    // Silence counts only while the battle waits for the server, and from the last message on. The notice counts the
    // same, but only once the table stands still: a round that plays, a blessing or an offer is not yet a wait.
    float silence = 0;
    float stillness = 0;
    while (m_battleManager) {
        co_await NextFrame();
        if (!m_battleManager)
            break;
        const auto heard = static_cast<float>(m_battleManager->SecondsSinceHeard());
        const bool isAwaiting = IsAwaitingServer();
        silence = isAwaiting ? std::min(silence + Time::DeltaTime(), heard) : 0;
        stillness = isAwaiting && !IsTableBusy() ? std::min(stillness + Time::DeltaTime(), heard) : 0;
        ShowWaitingNotice(stillness > WaitingNoticeAfter ? WaitedFor() : EAwaited::Nobody);
        if (silence > ServerSilenceLimit) {
            OnServerSilent();
            break;
        }
    }
    ShowWaitingNotice(EAwaited::Nobody);
}

bool Battle::IsAwaitingServer() const
{
    // The result leaves nothing to wait for; the hero selection, until the team is sent, and the player's own choice
    // wait for the player.
    const bool isChoosingTeam =
        UIManager::TopScreenType() == EScreenType::HeroSelectionScreen && !UIManager::IsWaitingScreenShow();
    const bool isPlayersTurn = isChoosingTeam || IsPlayersChoice();
    return m_currentBattleState != EBattleState::Unknow && m_currentBattleState != EBattleState::EndBattle
        && !isPlayersTurn;
}

bool Battle::IsTableBusy() const
{
    return !m_isRoundEnd || Time::Now() < m_tableHeldUntil;
}

void Battle::HoldTable(float seconds)
{
    m_tableHeldUntil = std::max(m_tableHeldUntil, Time::Now() + seconds);
}

Battle::EAwaited Battle::WaitedFor() const
{
    // In a duel the server passes on the other phone's steps, so a wait for one of them is a wait for the opponent.
    const bool isDuel = GameManager::Instance()->CurrentGameMode() == EGameMode::Duel;
    return isDuel && (m_isOpponentsTurn || m_isBlessingUnderWay) ? EAwaited::Opponent : EAwaited::Server;
}

void Battle::ShowWaitingNotice(EAwaited awaited)
{
    // Until the table is laid, the waiting screen covers the HUD, exit and all: the notice and the exit go on it then.
    const bool isCovered = awaited != EAwaited::Nobody && UIManager::IsWaitingScreenShow();
    const bool wasCovered = std::exchange(m_isWaitCovered, isCovered);
    // The HUD may be gone already when a closing application ends the battle.
    if ((std::exchange(m_shownWait, awaited) == awaited && wasCovered == isCovered) || !UIManager::Instance())
        return;
    Hud().HideWaitingNotice();
    UIManager::HideWaitingNotice();
    if (awaited == EAwaited::Nobody)
        return;
    Trace("Battle::ShowWaitingNotice",
        awaited == EAwaited::Opponent ? "Waiting for the opponent" : "Waiting for the server");
    const std::string notice = awaited == EAwaited::Opponent ? ScriptLocalization::HUD_WAITING_FOR_OPPONENT()
                                                             : ScriptLocalization::HUD_WAITING_FOR_SERVER();
    if (isCovered)
        UIManager::ShowWaitingNotice(notice, [] { Hud().AskToLeave(); });
    else
        Hud().ShowWaitingNotice(notice);
}

bool Battle::IsPlayersChoice() const
{
    return IsChoiceOpen() && m_lastUserProfile->IsMe();
}

void Battle::OnServerSilent()
{
    Trace("Battle::OnServerSilent", "The server has been silent for too long");
    EndBattle();
    UIManager::ShowServerTimeoutPopup();
}

void Battle::StopPlaying()
{
    ShowWaitingNotice(EAwaited::Nobody);
    BattleController::Instance()->RoundPlayerClose();
    UIManager::HidePanel(EPanelType::BlessingScale, true);
    m_currentBattleState = EBattleState::Unknow;
}

void Battle::ExitMode()
{
    if (GameMode* mode = GameModeController::Instance()->CurrentGameMode())
        mode->ExitMode();
}

void Battle::ResetScore()
{
    m_myWinsCount = 0;
    m_enemyWinsCount = 0;
    m_roundWinnerId.clear();
    m_roundLoserId.clear();
    m_roundLoserFighterId.clear();
}

// What all parts of the flow ask

bool Battle::IsOutOfPlay() const
{
    return m_currentBattleState == EBattleState::Unknow || UIManager::TopScreenType() == EScreenType::MainMenuScreen;
}

const BattleParticipants& Battle::SessionParticipants() const
{
    static const BattleParticipants nobody;
    return m_battleManager ? m_battleManager->Participants() : nobody;
}

std::vector<BattleParticipant> Battle::Participants() const
{
    std::vector<BattleParticipant> participants;
    for (const Participant& each : SessionParticipants())
        participants.push_back({each->Id(), each->Team, each->FighterId(), each->IsMe()});
    return participants;
}

std::string Battle::MyId() const
{
    const BattleUserObject* me = m_battleManager ? m_battleManager->GetMyProfile() : nullptr;
    return me ? me->Id() : std::string();
}

void Battle::RegisterTeams()
{
    for (const Participant& participant : SessionParticipants())
        HudFighter::RegisterTeam(participant->Team, participant->IsMe());
}

GamePlayHUD& Battle::Hud()
{
    return BattleController::Hud();
}

CardTargets& Battle::Targets()
{
    return PlayView::Targets();
}

void Battle::Trace(std::string_view where, std::string_view text)
{
    Log::Info(Format("<color=#263896>[{0}]</color> {1}", where, text));
}

} // namespace Skarn
