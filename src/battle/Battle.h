#pragma once

#include "data/records/PoolParams.h"
#include "net/battle/BattleManager.h"
#include "presentation/targets/CardTargets.h"

namespace Skarn {

class GamePlayHUD;

/// The flow of a battle in one game mode, on the cards or on the stand. It turns the events of the session into what
/// the player sees and does, from the first request for a fighter to the debriefing.
///
/// Its course is in Battle.cpp, the rounds in BattleRounds.cpp and the blessing in BattleBlessing.cpp.
class Battle : public Component, public ICurrentBattle {
public:
    enum class EBattleState { Unknow, BattleReady, FighterRequested, Round, EndBattle };
    using TeamPoolFighter = Skarn::TeamPoolFighter;

    // For the battle controller.
    virtual void Initialize();
    virtual void Deinit();

    // For the screens.
    virtual void SelectFightersPool(const std::vector<std::string>& fighterIds);
    void RestartBattle();
    /// Leaves the room and the game mode.
    void EndBattle();

    /// Null before the session is ready and after it has ended.
    BattleManager* CurrentBattleManager() const { return m_battleManager; }
    std::vector<BattleParticipant> Participants() const override;
    EBattleState CurrentBattleState() const { return m_currentBattleState; }
    /// The round that is being played; null between rounds and once the result is there.
    const BattleRound* LastBattleRound() const { return m_lastBattleRound ? &*m_lastBattleRound : nullptr; }
    const BattleRound* LastRound() const override { return LastBattleRound(); }
    std::string RoundWinnerId() const override { return m_roundWinnerId; }
    /// A round counts from the moment it starts to play.
    int MyWinsCount() const { return m_myWinsCount; }
    int EnemyWinsCount() const { return m_enemyWinsCount; }

    bool IsMyFighterRequested() const;
    bool IsFighterSended() const { return m_isFighterSended; }

    const PoolParams& PoolParameters() const { return m_poolParameters; }
    void SetPoolParameters(const PoolParams& parameters) { m_poolParameters = parameters; }
    /// Empty until the team is chosen, and in battles without teams.
    std::vector<TeamPoolFighter> TeamPool() const override { return m_teamPool; }
    const TeamPoolFighter* GetPoolFighter(const std::string& charId) const;
    bool IsCanUseFighter(const std::string& charId) const;
    int MyLivingFightersCount() const;

    /// The indexes count from 0.
    int DungeonIndex() const { return m_dungeonIndex; }
    int LevelIndex() const { return m_levelIndex; }
    void SetDungeonIndex(int index) { m_dungeonIndex = index; }
    void SetLevelIndex(int index) { m_levelIndex = index; }

    // The last result, which outlasts a restart.
    const BattleResultStruct& BattleResult() const { return m_battleResult; }
    /// None for a battle that does not count.
    const std::optional<BattleRankStruct>& CurrentRankInfo() const { return m_battleResult.rank; }
    const BattleRewardStruct& CurrentRewardInfo() const { return m_battleResult.Rewards; }
    bool IsBattleWin() const { return m_isBattleWin; }

    // Set by the game mode: the session is ready; the team must be chosen; the team is confirmed.
    std::function<void()> OnCreated;
    std::function<void()> OnPrepare;
    std::function<void()> OnReadyStart;

protected:
    using Target = CardTargets::Target;
    using Participant = std::shared_ptr<BattleUserObject>;

    /// The server's notice that a participant has chosen a fighter.
    struct FighterChoice {
        std::string PlayerId;
        std::string FighterId;
        EPlayerTeam Team;
    };

    Battle() = default;

    virtual void OnBattleReady(BattleManager& session);
    virtual void OnCharacterAdded(const Target& entry) = 0;
    /// Notes the request; a variant then goes on to get the fighter.
    virtual void OnFighterRequested(const Participant& participant);
    virtual void onServiceMessageChooseBot(const FighterChoice&) { }
    virtual void onServiceMessageChooseFighter(const FighterChoice& choice);
    virtual void OnBlessEvent(const BlessEventData& event);
    virtual void OnNewMessage(const IncomingMessageData&) { }
    void OnNewRound(const BattleRound& round);
    /// The last step before a round is played.
    virtual void BeforeRound() { }
    virtual void OnRoundEnd();
    virtual void OnEndBattle(const BattleResultStruct& result);
    virtual void BeforeRestartBattle();
    virtual void OnTutorialClose();
    /// Returns to the menus.
    virtual void ExitMode();
    /// Whether the fighter that is requested is this player's to place, so that the server waits for the player.
    virtual bool IsPlayersChoice() const;
    /// Tells the analytics which hero was put on the table.
    virtual void ReportChoice(const std::string& /*charId*/) { }
    /// The table is the player's, or still plays out, for that long: a blessing's window, a super-skill offer. The
    /// server's silence meanwhile is not yet worth a word.
    void HoldTable(float seconds);
    /// Whether the step that is due is the opponent's, in a duel, where the server passes the other phone's steps on: a
    /// fighter, the other team, a rematch.
    void AwaitOpponent(bool isAwaited) { m_isOpponentsTurn = isAwaited; }

    static GamePlayHUD& Hud();
    static CardTargets& Targets();
    static void Trace(std::string_view where, std::string_view text);
    const BattleParticipants& SessionParticipants() const;
    /// Empty while the local participant is not known.
    std::string MyId() const;

    // Getting a fighter for the requested participant.
    bool IsChoiceOpen() const;
    void TrackCardsUnlessInTutorial();
    /// The first hint of a battle, or the one to replace a fallen hero.
    void ShowPlacementHint(const std::string& firstHint);
    /// Sends at once the fighter of a card that lies on the table without an owner, if there is one.
    void ChooseWaitingCard();
    /// Lets the fighter's spawn play before the choice is sent.
    void ChooseAfterSpawn(const Target& entry);
    void ShowChosenFighter(const FighterChoice& choice);
    void UpdateOwners();

    /// Cuts a running round short, with its outcome shown.
    void StopRoundForce();
    void FighterDied(const std::string& charId);
    void UpdateFightersNumber();

    Weak<BattleManager> m_battleManager;
    EBattleState m_currentBattleState = EBattleState::Unknow;
    /// The participant whose fighter was requested last.
    Participant m_lastUserProfile;
    bool m_isFighterSended = false;
    bool m_isRoundEnd = false;
    std::string m_roundLoserId;
    std::string m_roundLoserFighterId;
    std::vector<TeamPoolFighter> m_teamPool;
    int m_enemyFightersNumber = 0;
    /// The enemy's hero count at the start.
    int m_enemyPoolSize = 0;

private:
    void OnPlayerJoined(const BattleUserObject& participant);
    void OnPlayerLeft(const BattleUserObject& participant);
    void onServerError(const ServiceMessage& message);
    void onServiceMessage(const ServiceMessage& message);
    void onBattleTerminated(const std::string& reason);
    bool IsOutOfPlay() const;
    /// Lets go of a fighter that still stands for the participant whose fighter is requested, once no round plays.
    void SettleUnseenFall();
    void ResetScore();
    void StopPlaying();
    void TakeFighter(const Target& entry);
    void InvokeSendChooseFighter(const std::string& charId);
    int FightersNumber(const BattleUserObject& participant) const;
    void RegisterTeams();

    /// Whom a battle that stands still is waiting for.
    enum class EAwaited { Nobody, Server, Opponent };

    /// Tells the player when the server has kept silent for as long as a request may take, and ends the battle when it
    /// has kept silent for longer than any step may take.
    Routine WatchServer();
    bool IsAwaitingServer() const;
    /// A round plays, or the table is held.
    bool IsTableBusy() const;
    EAwaited WaitedFor() const;
    void ShowWaitingNotice(EAwaited awaited);
    void OnServerSilent();

    /// Takes the first result of the battle, and replaces it with a later one until the debriefing shows it.
    void OnResult(const BattleResultStruct& result);
    bool IsWonBy(const BattleResultStruct& result) const;
    void StartRoundActions(const BattleRound& round);
    void CheckEndLastRoundBattle();
    void ShowDebriefing();

    void OnBlessingSettings(const BlessEventData& event);
    void OnBlessingRun(const BlessEventData& event);
    void OnBlessingResult(const BlessEventData& event);

    std::vector<Subscription> m_subscriptions;
    std::vector<Subscription> m_sessionSubscriptions;
    std::optional<BattleRound> m_lastBattleRound;
    std::string m_roundWinnerId;
    int m_myWinsCount = 0;
    int m_enemyWinsCount = 0;
    /// Whether the panel holds the settings of the blessing that is under way.
    bool m_hasBlessingSettings = false;
    BattleResultStruct m_battleResult;
    bool m_isBattleWin = false;
    PoolParams m_poolParameters;
    int m_dungeonIndex = 0;
    int m_levelIndex = 0;
    RoutineHandle m_endSequence;
    RoutineHandle m_serverWatch;
    /// On the frame clock.
    double m_tableHeldUntil = 0;
    /// Between a blessing's start and its result: in a duel the result waits for the opponent's game too.
    bool m_isBlessingUnderWay = false;
    /// The fighter requested last is the opponent's, and the opponent has not named it yet; or the player's team, or
    /// rematch, is in and waits for the opponent's.
    bool m_isOpponentsTurn = false;
    EAwaited m_shownWait = EAwaited::Nobody;
    /// The notice is on the waiting screen rather than on the HUD.
    bool m_isWaitCovered = false;
};

} // namespace Skarn
