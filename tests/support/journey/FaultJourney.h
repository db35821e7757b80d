#pragma once

#include "ar/scanning/QrScanner.h"
#include "tests/support/journey/CameraJourney.h"

namespace Skarn {

/// A journey on which things go wrong, and the player has to get out of whatever that leaves on screen.
class FaultJourney : public CameraJourney {
protected:
    /// Taps only what leads out, until the main menu takes input. Fails the test, and ends it, in a dead end.
    void ReturnToMenu();
    /// As if the scanner had read the text, without the real time that a camera takes.
    static void Recognize(QrScanner& scanner, const std::string& text);
};

} // namespace Skarn
