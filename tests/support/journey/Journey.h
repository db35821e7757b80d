#pragma once

#include "app/Application.h"
#include "sandbox/Sandbox.h"
#include "tests/support/Player.h"
#include "ui/UIManager.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Skarn {

/// A test that plays the real client, with its real QML, against the real sandbox. Both run on one stepped clock,
/// which stands still while a message or a load is under way.
///
/// To look at a journey, set SKARN_SCREENSHOTS to a folder, and perhaps SKARN_SIZE (960x720) or SKARN_LANGUAGE (uk).
class Journey : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 50;

    Journey();

    /// Starts the client with `options`, after ending the one that runs. The data folder stays, as on a phone.
    void Launch();
    /// Launches, and taps through whatever greets the player, up to a usable main menu.
    void LaunchToMenu();
    void Quit();

    Player& Play() { return *m_player; }
    Application& Client() { return *m_client; }
    /// The id of the first account that has logged in.
    std::string UserId();

    /// Each fails the test, and ends it, when the view does not come in time.
    void WaitFor(EScreenType screen, float patienceSeconds = 20);
    void WaitFor(EPopupType popup, float patienceSeconds = 20);
    /// Waits until the waiting screen is gone.
    void WaitUntilIdle(float patienceSeconds = 60);
    void Require(const std::string& what, const std::function<bool()>& condition, float patienceSeconds = 20);

    /// Lets the client fetch its account anew, as it does at login.
    void Refresh();
    /// Compares coins, fragments, heroes with their levels and gear, and the gear library.
    void ExpectClientAgreesWithServer();

    /// Lets one frame pass for the client and the sandbox.
    void Step();
    /// Runs before each frame, for a journey that shares its clock with another process.
    virtual void KeepInStep() { }

    const QTemporaryDir temporaryFolder;
    Sandbox sandbox;
    ApplicationOptions options;
    /// Whether LaunchToMenu records every tutorial as seen, so that none gets in the way.
    bool skipsTutorials = true;

private:
    bool IsQuiet() const;
    void AwaitQuiet();

    bool m_hasLaunched = false;
    bool m_isStalled = false;
    std::unique_ptr<Application> m_client;
    std::unique_ptr<Player> m_player;
};

} // namespace Skarn
