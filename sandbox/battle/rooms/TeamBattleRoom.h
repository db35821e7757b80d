#pragma once

#include "data/records/PoolParams.h"
#include "sandbox/battle/rooms/Handshakes.h"

namespace Skarn {

struct Account;

/// A battle for which players pick a team within a budget, and play the blessing and the super skill before each round.
class TeamBattleRoom : public BattleRoom {
protected:
    using BattleRoom::BattleRoom;

    void Prepare(BattleSide& side) override;
    virtual PoolParams Pool() const = 0;
    /// The blessing is about to start, and a bot plays its part.
    virtual void OnRoundOpened() { }

private:
    void OpenRound() override;
    void OnHandshake(BattleSide& side, const IncomingMessageData& message) override;
    void Interrupt() override;

    void OfferHeroes(const BattleSide& side);
    void TakeTeam(BattleSide& side, const std::vector<std::string>& fighterIds);
    bool IsAllowedTeam(const Account& account, const std::vector<std::string>& fighterIds) const;
    /// Runs one kind of handshake with every user, and concludes them together once all have answered.
    template <typename Kind>
    void Shake(std::function<void()> onConcluded);
    void OfferSuperSkills();

    HandshakeRound m_handshakes;
    std::set<std::string> m_pickingUsers;
};

} // namespace Skarn
