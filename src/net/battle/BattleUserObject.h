#pragma once

#include "data/battle/EPlayerTeam.h"
#include "data/blessing/BlessResult.h"
#include "data/records/RADaziderData.h"
#include "net/UserProfileObject.h"

namespace Skarn {

/// One participant of a battle, as the server last described it.
class BattleUserObject final : public UserProfileObject {
public:
    BattleUserObject(std::string id, EPlayerTeam team);

    /// Empty without a fighter.
    std::string FighterId() const { return Fighter ? Fighter->FighterId : std::string(); }
    bool HasFighter() const;
    /// In training, where the player leads both sides, TeamA counts as the player's.
    bool IsMe() const;

    using UserProfileObject::Update;
    /// Takes an entry of the room's state. A failure is logged, and what was read before it stays.
    UserProfileObject& Update(const Json& entry) override;

    EPlayerTeam Team;
    std::optional<FighterDataBase> Fighter;
    std::string LastFighterId;
    int RoundWins = 0;
    int RoundLoss = 0;
    int Energy = 0;
    BlessResult BlessData;
};

/// In the order in which they became known.
using BattleParticipants = std::vector<std::shared_ptr<BattleUserObject>>;

} // namespace Skarn
