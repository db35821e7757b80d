#pragma once

#include "data/battle/BattleResultStruct.h"
#include "data/battle/BattleRound.h"
#include "engine/Singleton.h"
#include "net/BattleSession.h"
#include "net/battle/BattleMessages.h"
#include "net/battle/BattleUserObject.h"
#include "net/protocol/IncomingMessageData.h"
#include "net/protocol/ReliableMessageTransport.h"
#include "platform/backend/Backend.h"

#include <span>

namespace Skarn {

/// The client's end of one battle room: it joins and stays joined, knows the participants, turns the room's messages
/// into events and sends the player's answers. It is destroyed when the battle is terminated.
///
/// Its life is in BattleManager.cpp, its messages in BattleManagerMessages.cpp and the blessing and super-skill
/// exchanges in BattleManagerExchanges.cpp.
class BattleManager final : public BattleSession, public IMessenger, public Singleton<BattleManager> {
public:
    using BattleUserObject = Skarn::BattleUserObject;
    using ServiceMessage = Skarn::ServiceMessage;
    using IncomingMessageData = Skarn::IncomingMessageData;

    explicit BattleManager(BattleData battleInfo);

    // Life

    /// Terminates a running battle first. The new manager joins its room in the next frame.
    static BattleManager* CreateBattle(const BattleData& battleData);
    /// Without force this only asks the server to end the battle.
    static void EndBattle(bool force);
    static bool IsReady() { return Instance() != nullptr; }
    /// The device's time while no battle runs.
    static QDateTime ServerTimeUTC();

    const BattleData& BattleInfo() const { return m_battleInfo; }
    bool IsConnected() const { return m_connection && m_connection->Connected(); }
    /// Whether the session ended because the room could not be reached, and not by the wish of either end.
    bool IsLost() const { return m_isLost; }
    /// Whether the room was gone before this session ever got in, as when a duel has been called off.
    bool IsRoomGone() const { return m_isRoomGone; }

    void Terminate(const std::string& reason) override;
    /// Ends the session as lost, for a room that has said what leaves the battle nowhere to go.
    void GiveUp(const std::string& why);
    void OnBackendError(const BackendError& error);
    /// The frame time since the room last said anything but a ping; since the join, before that.
    double SecondsSinceHeard() const { return m_secondsSinceHeard; }

    // Participants. The lookups give null for nobody.

    const BattleParticipants& Participants() const { return m_participants; }
    BattleUserObject* ChoosingPlayer() const { return m_choosingPlayer.get(); }
    BattleUserObject* GetProfile(const std::string& id) const;
    BattleUserObject* GetMyProfile() const;
    BattleUserObject* GetOpponetProfile() const;
    bool HasPlayer(const std::string& id) const;
    void AddPlayer(const std::string& id, EPlayerTeam team) { GetPlayer(id, team); }
    /// Adds the participant when the id is new.
    std::shared_ptr<BattleUserObject> GetPlayer(const std::string& id, EPlayerTeam team);
    bool RemovePlayer(const std::string& id, EPlayerTeam team);
    /// Throws `CodecError`, having changed nothing, when an entry names no team.
    void UpdateState(const Json& state);

    // Sending. Where the participant is null, the message goes without a "player_id".

    void SendMessage(EMessageType code, const Json& payload, EServerFlags flags, bool bReliable = true);
    void ChooseFighter(const BattleUserObject& participant, const std::string& fighterId);
    void ChooseBooster(const BattleUserObject& participant, const std::string& boosterId);
    void SendFightersPool(const std::vector<std::string>& fighterIds);
    void RestartBattle();
    /// The player has been shown the result: until a restart, a later one is dropped whole, so that the account stays
    /// as the screen says.
    void SealResult() { m_isResultSealed = true; }
    void SendBlessResult(const BattleUserObject* participant, std::span<const float> taps);
    /// Sends one tap as often as the cached settings of the participant's fighter allow taps.
    void SendBlessResult(const BattleUserObject* participant, float time);
    void SendAbilityActivateResult(const BattleUserObject* participant, const std::vector<std::string>& skills);

    // These send directly: nothing is queued or repeated, whatever the flags.
    bool TransmitMessage(const BackendMessage& message, const std::string& recipient) override;
    bool TransmitMessage(
        EMessageType type, const Json& payload, EServerFlags flags, const std::string& recipient) override;

    // Events

    /// A new manager is about to join its room.
    static inline Event<BattleManager&> onBattleReady;

    // These three come a frame after their message.
    Event<const std::shared_ptr<BattleUserObject>&> onFighterRequested;
    Event<const BattleRound&> onNewRound;
    /// The player's profile has taken the result by then. A later result replaces it, until it is sealed.
    Event<const BattleResultStruct&> onEndBattle;

    Event<const BattleUserObject&> onPlayerJoined;
    Event<const BattleUserObject&> onPlayerLeft;
    Event<const ServiceMessage&> onServiceMessage;
    Event<const ServiceMessage&> onServerError;
    Event<const BlessEventData&> onBlessEvent;
    /// Ability, and every type that has no event of its own.
    Event<const IncomingMessageData&> onNewMessage;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void JoinBattle();
    void JoinBattle(BackendErrorHandler onError);
    TextMap JoinData() const;
    void OnMatchJoined(std::shared_ptr<IRoomConnection> connection);
    bool Rejoin(const BackendError& lastError);
    Routine CheckConnection();
    void RestoreConnection();
    void CloseConnection(bool disconnect);
    void TerminateAsLost(const BackendError* cause = nullptr);
    void SetServerTime(const QDateTime& time);

    void BattleConnection_OnMessage(const BackendMessage& message);
    /// The round has been read already, for a Round that has actions.
    void Dispatch(const IncomingMessageData& message, std::optional<BattleRound> round);
    void OnChoose(const Json& payload);
    void OnRound(BattleRound round);
    /// Whether a participant that the round names has a fighter.
    bool NamesFighterOnTable(const BattleRound& round) const;
    void OnResult(const Json& payload);
    /// Leaves out the parts that cannot be read; none when the winner cannot be.
    static std::optional<BattleResultStruct> ReadResult(const Json& payload);
    void OnJoin(const Json& payload);
    void OnLeft(const Json& payload);
    void SendPongPacket(std::uint64_t pingId);

    void ProceedBlessing(const IncomingMessageData& message);
    void ProceedBlessingSettings(const Json& payload);
    /// Raises the event when the cache has that version. Gives the version that the cache has, 0 for none.
    std::uint32_t OfferCachedSettings(BlessEventData event, std::uint32_t version);
    void SendBlessingACK(const BattleUserObject* participant, std::uint32_t version);
    void ProceedAbility(const IncomingMessageData& message);
    void SendAbilityACK(const BattleUserObject* participant);

    const BattleData m_battleInfo;
    ReliableMessageTransport m_transport;
    std::shared_ptr<IRoomConnection> m_connection;
    BattleParticipants m_participants;
    std::shared_ptr<BattleUserObject> m_choosingPlayer;

    bool m_isJoining = false;
    int m_matchJoinAttempts = 0;
    RoutineHandle m_rejoin;
    bool m_isTerminated = false;
    bool m_isLost = false;
    bool m_isRoomGone = false;
    bool m_hasJoined = false;
    /// Whether the room has said how the battle ended, since the last restart.
    bool m_hasResult = false;
    bool m_isResultSealed = false;

    QDateTime m_serverTime;
    double m_secondsSinceServerTime = 0;
    double m_secondsSinceHeard = 0;
};

} // namespace Skarn
