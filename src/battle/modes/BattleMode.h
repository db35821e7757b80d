#pragma once

#include "battle/modes/GameMode.h"

namespace Skarn {

class Battle;

/// The base of the modes that fight battles. They succeed only once the team is confirmed, and again after a restart.
class BattleMode : public GameMode {
public:
    void Deinit() override;
    void ExitMode() override;

    /// Clears the battle off the screen, and shows the main menu unless the player is in the menus already.
    static void ReturnToMenus();
    /// Ends the battle and its room, and leaves the game mode.
    static void TearDown();

protected:
    /// Sets the table and the battle up; the battle opens the hero selection and then calls the handler.
    Battle& SetUpBattle(EGameMode gameMode, bool isAr, Action successHandler);
    /// Tells the player that there will be no battle, and calls the handler.
    static void Refuse(const std::string& warning, const Action& errorHandler);
    /// Swaps the menus for the HUD.
    static void EnterPlay();
};

} // namespace Skarn
