/*
 * Plays the game against a sandbox server whose answers stop or repeat on command, and checks that
 * the client and the server's account end up in agreement. The fixture listens to two streams for
 * the whole test: messages that clients send to service rooms, counted by type once a test asks
 * for that type, and errors of backend requests, kept as text. A test brings the game to a known
 * state, starts its counter, sets the fault, lets time pass, then lifts the fault and waits for
 * the account to arrive. The order matters, because a counter started late would miss the message
 * it is there to prove.
 */
#include "core/GameManager.h"
#include "core/localization/ScriptLocalization.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"
#include "net/UserProfileObject.h"
#include "net/protocol/RoomTypes.h"
#include "net/requests/GameRequestsManager.h"
#include "net/service/ServiceManager.h"
#include "screens/library/Belongings.h"
#include "tests/support/ScriptedRoom.h"
#include "tests/support/journey/FaultJourney.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using enum EServerFlags;

/// A server that hangs behind live WebSockets, or slips, at the moments that a test chooses.
class StallingServer : public FaultJourney {
protected:
    StallingServer() { options.platform.camera = "none"; }

    // Reads the account again at each call and returns it by value, so a level or name saved from
    // it before a fault can be compared with a later call.
    Account ServerAccount() { return sandbox.Accounts().Get(UserId()); }

    /// Counts what the service rooms hear of that type from now on.
    int& CountHeard(EMessageType type)
    {
        // The lookup adds the type to the map, and the traffic callback counts just the types
        // found there. References into a std::map survive later insertions, so the returned one
        // keeps following the count. A second call for the same type sets that same counter back
        // to zero.
        int& count = m_heard[type];
        count = 0;
        return count;
    }

    /// The requests of the backend's connections that failed since the last call, by their error.
    std::vector<std::string> TakeFailures() { return std::exchange(m_failures, {}); }

private:
    std::map<EMessageType, int> m_heard;
    std::vector<std::string> m_failures;
    // Both subscriptions are declared after the containers that their callbacks write to. Members
    // are built in order of declaration and destroyed in reverse, so the map and the list exist
    // before the first callback and outlive the subscriptions.
    const Subscription m_onTraffic = sandbox.Faults().OnRoomTraffic.Subscribe([this](const auto& traffic) {
        if (traffic.IsFromClient && traffic.RoomType == RoomTypes::SERVICE && m_heard.contains(traffic.Message.Code))
            ++m_heard[traffic.Message.Code];
    });
    const Subscription m_onFailure = GameRequestsManager::OnError.Subscribe(
        [this](const BackendError& error) { m_failures.push_back(error.CodeName() + ": " + error.Message); });
};

TEST_F(StallingServer, ABattleWhoseServerHangsEndsAndTheAccountComesOnceTheServerAnswersAgain)
{
    LaunchToMenu();
    // The scripted room has to take the place of the solo room before the battle starts, since the
    // battle's request is what makes the room that Find then waits for.
    ScriptedRoom::Replace(sandbox.Rooms(), RoomTypes::SOLO);
    GameManager::Instance()->StartDungeomMode(0, 0);
    Require("the room", [this] { return ScriptedRoom::Find(sandbox.Rooms(), RoomTypes::SOLO) != nullptr; });
    ScriptedRoom& room = *ScriptedRoom::Find(sandbox.Rooms(), RoomTypes::SOLO);
    room.players = {ScriptedRoom::Participant(UserId(), "TeamA"), ScriptedRoom::Participant("bot", "TeamB")};
    room.Say(
        EMessageType::Prepare, {{"tokens", 4}, {"pool_size", 2}, {"data", {{"chev_01", 2}, {"mage_01", 2}}}}, FlagRUN);
    // The two picks match the pool_size of 2 and the two heroes offered in the Prepare message
    // above.
    PickTeam({"chev_01", "mage_01"});
    room.Say(EMessageType::Prepare, {{"pool_size", 2}}, FlagFIN);
    Play().Wait(1);

    // The server books a result, and hangs before it says so.
    sandbox.Accounts().Edit(UserId(), [](Account& account) { account.Coins += 1339; });
    sandbox.Faults().SetStalled(true);
    // Throws away the errors gathered so far, so that the check below sees just those that came
    // after the server hung.
    TakeFailures();
    // The invitations are polled every 2 s.
    Play().Wait(17.5f);
    // A poll starts at the latest 2 s into the hang and fails 15 s later, at 17 s, which leaves
    // half a second to spare. The text compared is the error's code name, a colon and its message,
    // as the fixture's callback joins them.
    EXPECT_THAT(TakeFailures(), testing::Contains("NetworkIssue: The server does not answer"))
        << "a request unanswered for 15 s closes its connection";

    WaitFor(EPopupType::NoInternetPopup, 260);
    EXPECT_TRUE(Play().Reads(ScriptLocalization::PUP_SERVER_TIMEOUT()));
    Play().Wait(30);

    // The menu waits for a login, which waits for the server.
    const int& validations = CountHeard(EMessageType::ValidateCards);
    // The count was set to zero while the server still hung, so a count above zero shows a
    // validation that came after the popup and the wait.
    sandbox.Faults().SetStalled(false);
    Require(
        "the account", [&] { return validations > 0; }, 60);
    ReturnToMenu();
    Play().Wait(2);
    ExpectClientAgreesWithServer();
}

TEST_F(StallingServer, AnAccountThatChangedWhileTheServerHungInTheMenuIsShownOnceItAnswers)
{
    LaunchToMenu();
    sandbox.Accounts().Edit(UserId(), [](Account& account) { account.Coins = 7023; });
    Refresh();
    Require("the coins", [] { return Belongings::Coins() == 7023; });

    sandbox.Faults().SetStalled(true);
    // The edit goes straight to the sandbox's accounts and not through the stalled connection.
    // From here the server holds 7777 while the client last showed 7023.
    sandbox.Accounts().Edit(UserId(), [](Account& account) { account.Coins = 7777; });
    Play().Wait(45);
    EXPECT_FALSE(ServiceManager::IsReady()) << "the session that lived through the loss is not trusted";
    const int& validations = CountHeard(EMessageType::ValidateCards);
    sandbox.Faults().SetStalled(false);
    // Both halves are needed: the count shows that the client asked for its account again, and the
    // text shows that the answer reached the screen.
    Require(
        "the account", [&] { return validations > 0 && Play().Reads("7777"); }, 30);
    ExpectClientAgreesWithServer();
}

TEST_F(StallingServer, AnAccountWhoseReplyIsNotTakenIsAskedForAgain)
{
    LaunchToMenu();
    sandbox.Accounts().Edit(UserId(), [](Account& account) { account.Coins += 2008; });
    const int& validations = CountHeard(EMessageType::ValidateCards);
    // Set after the menu is reached and before the refresh, so that it is the refreshed account's
    // reply that comes under a used id. The client then stays 2008 coins behind until it asks a
    // second time.
    sandbox.Faults().RepeatDeliveredIds(1);
    Refresh();
    Require("the account asked for", [&] { return validations == 1; });
    Play().Wait(3);
    EXPECT_NE(Belongings::Coins(), ServerAccount().Coins) << "the reply under an id taken before is dropped";
    Require(
        "the account asked for again", [&] { return validations == 2; }, 60);
    Play().Wait(2);
    ExpectClientAgreesWithServer();
}

TEST_F(StallingServer, ALevelUpThatTheServerLeavesUnansweredEndsInFifteenSecondsAndIsNeverDoneLater)
{
    LaunchToMenu();
    sandbox.Grant("coins", 10000);
    Refresh();
    Play().Tap("libraryButton").Tap("chev_01").Wait(1);
    const int level = ServerAccount().Heroes.at("chev_01").Level;

    sandbox.Faults().SetStalled(true);
    // The two waits stand on either side of the 15 s limit: at 14 s the waiting screen must still
    // be up, and at 16 s it must be gone.
    Play().Tap("levelUpButton").Wait(14);
    EXPECT_TRUE(UIManager::IsWaitingScreenShow());
    Play().Wait(2);
    EXPECT_FALSE(UIManager::IsWaitingScreenShow());
    EXPECT_FALSE(ServiceManager::IsReady()) << "the session ends with the request, which is repeated no more";
    Play().Screenshot("level-up-waits-for-the-account");
    EXPECT_TRUE(Play().Reads(Translate("HERO_LEVEL_UP_WAITING")));
    Play().Wait(2);
    EXPECT_FALSE(Play().TryTap("levelUpButton")) << "until the account tells how the level-up ended";
    Play().Wait(40);

    sandbox.Faults().SetStalled(false);
    Require(
        "the account", [this] { return !Play().Reads(Translate("HERO_LEVEL_UP_WAITING")); }, 60);
    Play().Wait(2);
    EXPECT_EQ(ServerAccount().Heroes.at("chev_01").Level, level) << "what the page gave up on is never done";
    ExpectClientAgreesWithServer();
    // The level was first checked to be unchanged, so the single step to level + 1 belongs to this
    // tap and not to the request given up earlier.
    EXPECT_TRUE(Play().TryTap("levelUpButton"));
    Play().Wait(3);
    EXPECT_EQ(ServerAccount().Heroes.at("chev_01").Level, level + 1);
}

TEST_F(StallingServer, ARenameThatTheServerLeavesUnansweredIsToldAndDoneSendsItAgain)
{
    LaunchToMenu();
    const std::string firstName = ServerAccount().DisplayName;
    Play().Tap("profilePanel/button").Tap("editButton");
    const int& renames = CountHeard(EMessageType::SetName);

    sandbox.Faults().SetStalled(true);
    Play().Type("nicknameInputField", "Patient");
    WaitFor(EPopupType::OneButtonPopup, 20);
    EXPECT_TRUE(Play().Screenshot("rename-not-saved").Reads(Translate("PUP_PROFILE_NOT_SAVED_TEXT")));
    EXPECT_FALSE(UIManager::IsWaitingScreenShow());
    Play().Tap("OneButtonPopup/button");

    sandbox.Faults().SetStalled(false);
    Play().Wait(30);
    // The 30 s since the server came back give a kept request time to arrive. The counter has run
    // since before the name was typed, so zero means that no service room heard a rename at all.
    EXPECT_EQ(renames, 0) << "what the player was told of is never done later";
    EXPECT_EQ(ServerAccount().DisplayName, firstName);

    // The name is still typed, and Done sends it.
    Play().Tap("editProfilePanel/closeButton");
    // Waits for three things together: the server's account, the client's own profile, and the
    // closing of the name field.
    Require("the new name", [this] {
        return ServerAccount().DisplayName == "Patient"
            && ServerManager::Instance()->UserProfile()->DisplayName() == "Patient"
            && !Play().Sees("nicknameInputField");
    });
    EXPECT_EQ(renames, 1);
}

} // namespace
} // namespace Skarn
