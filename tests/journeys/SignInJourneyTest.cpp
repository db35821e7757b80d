#include "core/localization/ScriptLocalization.h"
#include "net/ServerManager.h"
#include "platform/storage/Files.h"
#include "screens/library/Belongings.h"
#include "screens/meta/menu/MainMenuScreen.h"
#include "screens/meta/profile/ProfileScreen.h"
#include "tests/support/journey/FaultJourney.h"

namespace Skarn {
namespace {

/// A player whose phone holds an account, and a server that will not let the game sign in.
class SignInJourney : public FaultJourney {
protected:
    SignInJourney() { options.platform.camera = "none"; }

    static MainMenuScreen& Menu()
    {
        return dynamic_cast<MainMenuScreen&>(*UIManager::GetScreen(EScreenType::MainMenuScreen));
    }

    /// Plays to the menu once, so that the phone holds the account, with these coins.
    void HoldAnAccount(int coins)
    {
        LaunchToMenu();
        sandbox.Accounts().Edit(UserId(), [coins](Account& account) { account.Coins = coins; });
        Refresh();
        Require("the coins", [coins] { return Belongings::Coins() == coins; });
        Quit();
    }
};

TEST_F(SignInJourney, AServerThatRefusesTheLoginAfterALossLeavesTheMenuOfflineAndSaysSo)
{
    LaunchToMenu();
    ASSERT_TRUE(Menu().playButton.Interactable());

    // The server comes back after a cut, and no longer takes the game's key.
    sandbox.Faults().RefuseLogins(EBackendErrorCode::InvalidAuth);
    sandbox.SetOffline(true);
    sandbox.SetOffline(false);
    WaitFor(EPopupType::OneButtonPopup);
    EXPECT_TRUE(Play().Screenshot("sign-in-refused").Reads(ScriptLocalization::PUP_SERVER_INVALID_AUTH()));
    Play().Tap("OneButtonPopup/button").Wait(1);
    EXPECT_FALSE(Menu().playButton.Interactable()) << "nothing that needs the server takes a tap";
    EXPECT_FALSE(ServerManager::IsReady());
    Play().Wait(60);
    EXPECT_FALSE(UIManager::IsOneButtonPopupShow()) << "the notice comes once for each visit of the menu";
}

TEST_F(SignInJourney, AMenuThatCannotSignInShowsNoNumberThatTheAccountDoesNotHave)
{
    HoldAnAccount(4322);

    // The login's connection fails at once, as against a server that answers it with an error page.
    options.preparePlatform = [](Platform&) {
        ASSERT_TRUE(Files::Replace(ServerManager::CredsOverridesFile(),
            R"({"ServerKey": "skarn-sandbox", "PublicKey": "skarn-sandbox-development-key", "Type": "public",)"
            R"( "SecuredAPI": true})"));
    };
    LaunchToMenu();
    Play().Wait(5);
    ASSERT_FALSE(ServerManager::IsReady());
    EXPECT_FALSE(Menu().playButton.Interactable()) << "the menu has its offline look";
    Play().Screenshot("menu-unsigned");
    EXPECT_EQ(Menu().currencyCounter.counterText.Text(), "") << "a 0 would tell of a wiped account";

    UIManager::ShowScreen(EScreenType::ProfileScreen);
    WaitFor(EScreenType::ProfileScreen);
    auto& profile = dynamic_cast<ProfileScreen&>(*UIManager::GetScreen(EScreenType::ProfileScreen));
    Play().Screenshot("profile-unsigned");
    EXPECT_EQ(profile.collectedCardsCountText.Text(), "");
    EXPECT_EQ(profile.currencyCounter.counterText.Text(), "");
}

} // namespace
} // namespace Skarn
