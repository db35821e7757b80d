#pragma once

#include "data/battle/EPlayerTeam.h"
#include "ui/views/YourTeamPopupBase.h"

#include <string>
#include <vector>

namespace Skarn {

struct BattleRound;

/// What the table needs to know of one player of a battle.
struct BattleParticipant {
    std::string Id;
    EPlayerTeam Team = EPlayerTeam::Unknown;
    /// Empty while the player has no current fighter.
    std::string FighterId;
    bool IsMe = false;
};

/// The running battle, as the fighters and the registries see it. A battle is the current one from its call of
/// MakeCurrent until it is destroyed or calls ResignCurrent. The card preview counts as a battle without participants.
class ICurrentBattle {
public:
    /// Null when no battle is running.
    static const ICurrentBattle* Get() { return s_current; }

    virtual std::vector<BattleParticipant> Participants() const = 0;
    virtual std::vector<TeamPoolFighter> TeamPool() const = 0;
    /// The round that is being played, or was played last; null before the first.
    virtual const BattleRound* LastRound() const = 0;
    virtual std::string RoundWinnerId() const = 0;

protected:
    ~ICurrentBattle() { ResignCurrent(); }

    void MakeCurrent() { s_current = this; }
    void ResignCurrent()
    {
        if (s_current == this)
            s_current = nullptr;
    }

private:
    static inline const ICurrentBattle* s_current = nullptr;
};

} // namespace Skarn
