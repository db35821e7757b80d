#pragma once

#include <string>

namespace Skarn {

/// How far scanning its cards has raised one of the player's heroes.
struct HeroScanProgress {
    int Level = 0;
    int ScanCount = 0;
    /// The scans that one step of the level cap takes at the hero's tier; 0 for an unknown hero.
    int ScanCardCount = 0;
    int SoftCap = 0;
    int HardCap = 0;

    /// Needs a player who has logged in.
    static HeroScanProgress Of(const std::string& heroId);
};

} // namespace Skarn
