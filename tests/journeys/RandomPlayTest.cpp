/*
 * Taps at random through several parts of the game, then searches for a way back to the main menu.
 * Each visit enters by a fixed path, performs a run of random acts and must end at the menu, where
 * the next path begins. A listener on the log turns unhandled exceptions into failures, and a last
 * refresh compares client and server.
 */
#include "core/GameManager.h"
#include "engine/Log.h"
#include "tests/support/journey/Journey.h"

#include <fmt/ranges.h>

#include <random>

namespace Skarn {
namespace {

/// A player who taps whatever is there, to show that nothing crashes and that there is always a way back.
class RandomPlay : public Journey, public testing::WithParamInterface<int> {
protected:
    // Does at most one thing: it presses back, or taps the first control in shuffled order that
    // accepts a tap. With no controls and no back key it merely waits.
    void Act(std::vector<std::string> controls, int backKeyPercent)
    {
        // The one question that the main menu's back key asks would end the game.
        if (UIManager::TopScreenType() == EScreenType::MainMenuScreen)
            std::erase(controls, "TwoButtonsPopup/firstButton");
        std::ranges::shuffle(controls, m_dice);

        if (int(m_dice() % 100) < backKeyPercent)
            Play().PressBack();
        else
            std::ranges::find_if(controls, [this](const std::string& control) { return Play().TryTap(control); });
        // Mostly quick, to catch views in mid-animation; now and then long enough for a round to play.
        Play().Wait(m_dice() % 12 == 0 ? 4 : float(m_dice() % 6) * 0.06f);
    }

    /// Uses only the controls that lead out.
    bool FindsTheMenu()
    {
        // Compared with the ends of control names: "Popup/button" fits "OneButtonPopup/button",
        // whereas "TwoButtonsPopup/secondButton" fits none of these.
        constexpr std::array WaysOut{"exitButton", "exitBtn", "backButton", "closeButton", "closeBtn", "cancelButton",
            "continueButton", "Popup/button", "Popup/firstButton", "Popup/centerButton", "Popup/rightButton"};
        constexpr int MostTries = 80;

        for (int tries = 0; tries < MostTries; ++tries) {
            const bool isAtMenu = UIManager::TopScreenType() == EScreenType::MainMenuScreen;
            // The menu counts as reached only once its play button takes a tap, so success leaves
            // the mode selection open for the caller to close.
            if (isAtMenu && !UIManager::IsPopupShow() && Play().TryTap("MainMenuScreen/playButton"))
                return true;
            // Declines the question about ending the game, which would otherwise cover the play
            // button.
            if (isAtMenu && Play().TryTap("TwoButtonsPopup/secondButton"))
                continue;
            std::vector<std::string> controls = Play().Controls();
            std::erase_if(controls, [&](const std::string& control) {
                return std::ranges::none_of(WaysOut, [&](const char* name) { return control.ends_with(name); });
            });
            // With no way out in sight, half the tries press back and the rest let time pass;
            // otherwise the back key is left alone.
            Act(controls, controls.empty() ? 50 : 0);
        }
        return false;
    }

private:
    std::mt19937 m_dice{unsigned(GetParam())};
};

TEST_P(RandomPlay, NeverCrashesAndAlwaysLeadsBackToTheMenu)
{
    constexpr int ActsPerVisit = 45;
    const std::vector<std::vector<std::string>> entrances = {{}, {"libraryButton"},
        {"libraryButton", "equipmentButton"}, {"playButton", "campaignModeBtn", "level1/playButton"},
        {"playButton", "trainingModeBtn"}, {"playButton", "duelModeBtn"}};

    // Keeps a random tap on a link from opening anything outside the test.
    options.preparePlatform = [](Platform& platform) { platform.SetUrlOpener([](const std::string&) {}); };
    LaunchToMenu();
    Log::SetEnabled(true);
    const Subscription onLog = Log::OnMessage().Subscribe([](Log::ELevel, const std::string& message) {
        EXPECT_FALSE(message.starts_with("Unhandled exception")) << message;
    });

    for (const auto& entrance : entrances) {
        for (const std::string& control : entrance)
            Play().Tap(control);
        for (int act = 0; act < ActsPerVisit; ++act)
            Act(Play().Controls(), 6);

        // The screenshot and the list of controls are produced only when the assertion fails.
        ASSERT_TRUE(FindsTheMenu()) << fmt::format("{}", fmt::join(Play().Screenshot("stuck").Controls(), ", "));
        Play().Tap("GameModeSelectionScreen/exitButton");
    }
    Refresh();
    ExpectClientAgreesWithServer();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2));

} // namespace
} // namespace Skarn
