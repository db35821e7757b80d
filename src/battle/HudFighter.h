#pragma once

#include "data/battle/EPlayerTeam.h"
#include "data/records/RADaziderData.h"

namespace Skarn {

/// The figures of one fighter on its side of the HUD.
struct HudFighter {
    std::string FighterId;
    int Level = 0;
    float Health = 0;
    float MaxHealth = 0;
    int MinDamage = 0;
    int MaxDamage = 0;
    int Armor = 0;

    /// As the room's state describes a fighter that has just been chosen.
    static HudFighter Chosen(const FighterDataBase& fighter);
    /// As an action of a round describes it.
    static HudFighter InRound(const RADaziderData& fighter);

    static void RegisterTeam(EPlayerTeam team, bool isMine);
    /// Registers the team and fills its side.
    void Show(EPlayerTeam team, bool isMine) const;
};

} // namespace Skarn
