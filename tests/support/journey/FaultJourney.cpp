/*
 * Finds the way back to the main menu by trial, one tap or back press at a time, and can feed a
 * scanner its result directly.
 */
#include "tests/support/journey/FaultJourney.h"

#include <fmt/ranges.h>

namespace Skarn {

void FaultJourney::ReturnToMenu()
{
    // The order counts: the first way out that is on screen and takes the tap ends the search, so
    // popups are answered before the buttons of a screen.
    constexpr std::array WaysOut{"OneButtonPopup/button", "NoInternetPopup/button", "TwoButtonsPopup/firstButton",
        "continueButton", "openAllButton", "closeBtn", "closeButton", "exitButton"};
    // With half a second after each try, this is at least 60 seconds of play.
    constexpr int MostTries = 120;

    for (int tries = 0; tries < MostTries; ++tries) {
        const std::vector<std::string> controls = Play().Controls();
        const bool isAtMenu = UIManager::TopScreenType() == EScreenType::MainMenuScreen;
        if (isAtMenu && !UIManager::IsPopupShow() && !UIManager::IsWaitingScreenShow()
            && std::ranges::count(controls, "MainMenuScreen/playButton") > 0)
            return;

        const auto take = [&](const char* way) {
            const auto isThatWay = [way](const std::string& control) { return control.ends_with(way); };
            return std::ranges::any_of(controls, isThatWay) && Play().TryTap(way);
        };
        // On the bare menu the back key would offer to end the game.
        if (std::ranges::none_of(WaysOut, take) && (!isAtMenu || UIManager::IsPopupShow()))
            Play().PressBack();
        Play().Wait(0.5f);
    }
    throw std::runtime_error(
        fmt::format("No way to the menu. On screen: {}", fmt::join(Play().Screenshot("stuck").Controls(), ", ")));
}

void FaultJourney::Recognize(QrScanner& scanner, const std::string& text)
{
    // Stopped first, as the scan is over by the time its result is raised.
    scanner.StopScanning();
    scanner.OnQRRecognized.Raise(text);
}

} // namespace Skarn
