#pragma once

#include "battle/BattleController.h"
#include "tests/support/journey/Journey.h"

namespace Skarn {

/// A journey with the steps of a battle on the stand.
class BattleJourney : public Journey {
protected:
    using Team = std::vector<std::string>;

    enum class EEffort {
        /// Hits the blessing's zones and uses every super skill that is affordable.
        Best,
        /// Only puts heroes on the stand.
        None,
    };

    /// Every account owns these, and they fit every level's budget.
    static inline const Team StarterTeam{"chev_01", "mage_01", "orc_01"};

    /// Lets the server count every level before this one as won. The indexes count from 0.
    void UnlockLevel(int dungeon, int level);
    /// Starts a level as the campaign's Play button does, up to the hero selection.
    void StartLevel(int dungeon = 0, int level = 0);
    /// Picks the heroes on the hero selection and confirms them.
    void PickTeam(const Team& team = StarterTeam);
    /// Plays until the condition holds.
    void FightUntil(const std::string& what, const std::function<bool()>& condition, EEffort effort = EEffort::Best);
    /// Plays until a round has begun.
    void FightUntilRound(EEffort effort = EEffort::Best);
    /// Plays until the debriefing is on screen, and tells whether the battle was won.
    bool FightToResult(EEffort effort = EEffort::Best);
    /// Taps through the rank-up and the chests, until the debriefing takes input. Tells whether the rank rose.
    bool CollectRewards();
    /// Leaves through the HUD's exit button, up to the main menu.
    void LeaveBattle();

    /// Throws when there is none.
    static Battle& CurrentBattle();
    /// The ids of the fighters on the table, sorted.
    static Team FightersOnTable();

private:
    void PlaceFighter();
    void TapBlessing();
};

} // namespace Skarn
