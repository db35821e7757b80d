#pragma once

#include "sandbox/battle/rules/BattleSide.h"
#include "sandbox/rooms/Room.h"

#include <set>

namespace Skarn {

class ContentTables;

/// What all battles share: who may join, the choice of fighters, the rounds, the result and the restart.
/// docs/protocol.md lists the messages.
class BattleRoom : public Room {
public:
    void CheckJoin(const std::string& userId, const TextMap& joinData) const override;

    /// Sends to the user who plays that side, if there is one, with the room's state added.
    void Send(const BattleSide& side, EMessageType type, Json payload, EServerFlags flags = EServerFlags::None);
    /// The same to every user.
    void Announce(EMessageType type, const Json& payload, EServerFlags flags = EServerFlags::None);

    const ContentTables& Tables() const;
    const FighterBlessingItem& BlessingOf(const BattleSide& side) const;

protected:
    /// The creator plays TeamA; the derived room fills in TeamB.
    explicit BattleRoom(RoomSetup setup);

    /// A user has joined, or the battle starts again.
    virtual void Prepare(BattleSide& side) = 0;
    /// Both fighters stand ready; ends with `PlayRound`.
    virtual void OpenRound() = 0;
    /// Books the outcome for the side's user and returns the members of the Result other than the winner.
    virtual Json Settle(const BattleSide& side, bool hasWon) = 0;
    /// Brings the fighter in that a user has named; false when that is not allowed.
    virtual bool Enter(BattleSide& side, const std::string& fighterId) { return side.Enter(fighterId); }
    virtual bool IsBeaten(const BattleSide& side) const { return !side.HasLivingFighter() && side.Reserve.empty(); }
    /// Prepare, Bless and Ability.
    virtual void OnHandshake(BattleSide&, const IncomingMessageData&) { }
    virtual void OnFighterRequested(BattleSide&) { }
    /// The battle ends early: stops whatever is under way.
    virtual void Interrupt() { }

    void StartFighting();
    void PlayRound();
    void Forfeit(BattleSide& side);
    /// Tells everyone that the battle is over and lets them go.
    void Terminate(const std::string& reason);
    /// The one thing that the battle waits for; it replaces the previous one.
    void After(float seconds, std::function<void()> action);

    BattleSide& OpponentOf(const BattleSide& side) { return m_sides[&side == &m_sides[0] ? 1 : 0]; }
    /// The first side of each user.
    std::vector<BattleSide*> UserSides();
    /// Throws Refusal for a user without an account.
    BattleSide UserSide(const std::string& userId, EPlayerTeam team) const;
    bool HasArrived(const BattleSide& side) const { return m_arrivals.contains(side.UserId); }

    void OnJoined(RoomPlayer& player) override;

    std::array<BattleSide, 2> m_sides;
    Dice m_dice;

private:
    enum class EPhase { Preparing, Fighting, Finished };

    void OnMessage(RoomPlayer& player, const IncomingMessageData& message) override;
    void OnLeft(RoomPlayer& player) override;

    BattleSide& SideOf(const RoomPlayer& player);
    /// The side of the same user that the message names in `player_id`, as one who plays both sides does; else `side`.
    BattleSide& SideNamedBy(BattleSide& side, const IncomingMessageData& message);
    bool HasLeft(const BattleSide& side) const { return m_leavers.contains(side.UserId); }
    void StopWaiting();
    void Finish(const BattleSide& winner);
    void Dismiss(BattleSide& side);
    void FillNextSide();
    void OnChoice(const std::string& userId, const Json& payload);
    void AnnounceFighter(const BattleSide& side);
    void OnRestart(const BattleSide& side);
    std::string State() const;

    EPhase m_phase = EPhase::Preparing;
    BattleSide* m_choosingSide = nullptr;
    std::shared_ptr<ITimedCallback> m_wait;
    std::set<std::string> m_arrivals;
    std::set<std::string> m_leavers;
    std::set<std::string> m_restarters;
    bool m_isTerminated = false;
};

} // namespace Skarn
