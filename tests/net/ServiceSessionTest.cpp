/*
 * Runs the client's service session against the sandbox server and checks how it opens, ends and
 * carries requests. SetUp logs in and counts terminations from then on. Open and LevelUp turn
 * their callbacks into short texts in outcomes, so a test can compare the number, the order and
 * the kind of results in one expectation.
 */
#include "net/protocol/RoomTypes.h"
#include "sandbox/rooms/RoomDirectory.h"
#include "tests/net/ClientTest.h"

namespace Skarn {
namespace {

using testing::ElementsAre;

struct ServiceSession : ClientTest {
    void SetUp() override
    {
        LogIn();
        ServiceManager::onTerminated.Add(&listener, [this] { ++terminations; });
    }

    void Open()
    {
        ServiceManager::NewSession([this] { outcomes.emplace_back("ready"); },
            [this](const BackendError& error) { outcomes.push_back(error.CodeName()); });
    }

    void LevelUp(const std::string& heroId)
    {
        Profile().Upgrades().UpgradeFighter(
            heroId, [this](int level) { outcomes.push_back("level " + std::to_string(level)); },
            [this](int code) { outcomes.push_back("error " + std::to_string(code)); });
    }

    // The server's view of the logged-in player. It needs an open session: at(0) throws when there
    // is no service room.
    RoomPlayer& ServerEnd()
    {
        return *sandbox->Rooms().OfType(RoomTypes::SERVICE).at(0)->FindPlayer(ServerManager::UserId());
    }

    std::vector<std::string> outcomes;
    int terminations = 0;
};

TEST_F(ServiceSession, EveryOpeningEndsWithExactlyOneCallback)
{
    ServiceManager::TerminateSession("test");
    Open();
    Open();
    Play(0.1f);
    // The session is already up at this point, and the callback still comes. The two calls before
    // it joined the same opening.
    Open();
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("ready", "ready", "ready"));

    ServiceManager::TerminateSession("test");
    sandbox->Faults().FailNext("joinRoom", EBackendErrorCode::RoomIsFull);
    Open();
    Play(0.1f);
    Open();
    // The logout comes while an opening is under way, which ends with LoggedOut. So does the
    // opening requested after the logout.
    ServerManager::Logout();
    Play(0.1f);
    Open();
    Play(1);
    EXPECT_THAT(outcomes, ElementsAre("RoomIsFull", "LoggedOut", "LoggedOut"));
    EXPECT_FALSE(ServiceManager::IsReady());
}

TEST_F(ServiceSession, EndsAfterFiveMinutesWithoutASend)
{
    Play(290);
    ServiceManager::RefreshPlayer();
    // 585 s have passed since the start but only 295 s since the refresh, so the session lives.
    // The next 10 s bring the idle time to 305 s and end it.
    Play(295);
    EXPECT_TRUE(ServiceManager::IsReady());
    Play(10);
    EXPECT_EQ(ServiceManager::Instance(), nullptr);
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(CountLogged("Terminating service session. Reason Player inactivity"), 1);
}

TEST_F(ServiceSession, AMessageThatItCannotUseEndsItAndChangesNothing)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Round", "{}", "Reason Unsupported message type"},
        {"ValidateCards", "{}", "Reason Unsupported message type"},
        {"Service", "not JSON", "Reason Corrupted message data Service. "},
        {"Service", R"({"refresh":true,"fragments":7})", "Reason Corrupted message data Service. "},
        {"LevelUpFighter", R"({"response_code":1,"coins":1})", "Reason Corrupted message data LevelUpFighter. "},
    };
    for (const auto& [type, payload, reason] : cases) {
        OpenSession();
        // Each case counts its own log lines. The session that the case before it ended was
        // reopened just above.
        logged.clear();
        ServerEnd().SendRaw(BackendMessage(type, {payload, std::uint64_t{0}}));
        Play(0.1f);
        EXPECT_FALSE(ServiceManager::IsReady()) << payload;
        EXPECT_EQ(CountLogged(reason), 1) << payload;
    }
    EXPECT_EQ(terminations, 5);
    // Two payloads hold a usable part beside what makes them corrupt, such as a coins value of 1.
    // None of it may reach the profile.
    EXPECT_EQ(Coins(), 3000);
}

TEST_F(ServiceSession, AReliableMessageOfAnUnknownTypeIsConfirmedAndDroppedAndTheNextIsTaken)
{
    OpenSession();
    Play(0.1f);
    logged.clear();
    ServerEnd().SendBuilt(
        BackendMessage("Bogus", {R"({"refresh":true,"coins":1})", static_cast<std::uint64_t>(EServerFlags::Reliable)}));
    // The new balance is set on the server alone. The client can show 4242 only after the refresh
    // reply has come through behind the dropped message, whose own payload says 1.
    sandbox->Accounts().Edit(ServerManager::UserId(), [](Account& account) { account.Coins = 4242; });
    ServiceManager::RefreshPlayer();
    Play(1);

    EXPECT_TRUE(ServiceManager::IsReady());
    EXPECT_EQ(terminations, 0);
    EXPECT_EQ(Coins(), 4242) << "the reply queued behind it arrives";
    EXPECT_EQ(CountLogged("of unknown type 'Bogus'"), 1);
}

TEST_F(ServiceSession, AHandlerMayEndTheSessionAndOpenTheNext)
{
    // The session is ended from inside its own message callback, so the code that raised the event
    // must cope with its session being gone when the handler returns.
    const Subscription once = ServiceManager::onNewMessage.Subscribe([&](const IncomingMessageData&) {
        ServiceManager::TerminateSession("test");
        Open();
    });
    ServiceManager::RefreshPlayer();
    Play(1);
    EXPECT_THAT(outcomes, ElementsAre("ready"));
    EXPECT_TRUE(ServiceManager::IsReady());
}

TEST_F(ServiceSession, LevelUpsKeepToOwnershipPriceAndCap)
{
    // Sets the server account, asks for one level and returns the outcome with the client's coins.
    // Play has to bring the answer, because outcomes.back() reads the latest entry.
    const auto levelUpWith = [&](const std::string& heroId, int level, int scans, int coins, int fragments) {
        sandbox->Accounts().Edit(ServerManager::UserId(), [&](Account& account) {
            account.Heroes["chev_01"] = {level, scans, {}};
            account.Coins = coins;
            account.Fragments.at(0) = fragments;
        });
        LevelUp(heroId);
        Play(0.1f);
        return outcomes.back() + ", " + std::to_string(Coins()) + " left";
    };
    EXPECT_EQ(levelUpWith("chev_01", 1, 1, 100, 2), "level 2, 0 left");
    // With the line above and the one below, this fixes the first price at 100 coins and 2
    // fragments: one less of either is refused. A refusal also brings the client the server's
    // balance, here 99.
    EXPECT_EQ(levelUpWith("chev_01", 1, 1, 99, 2), "error 1001, 99 left");
    EXPECT_EQ(levelUpWith("chev_01", 1, 1, 100, 1), "error 1001, 100 left");
    EXPECT_EQ(levelUpWith("chev_02", 1, 1, 9000, 900), "error 1001, 9000 left");
    // One scan caps the hero at level 40 however much the player owns. A second scan lifts the
    // cap, and the step to 41 costs 20000 - 6700 = 13300 coins.
    EXPECT_EQ(levelUpWith("chev_01", 40, 1, 20000, 900), "error 1001, 20000 left");
    EXPECT_EQ(levelUpWith("chev_01", 40, 2, 20000, 900), "level 41, 6700 left");
}

TEST_F(ServiceSession, ALevelUpEndsOnceWhereverTheConnectionIsCut)
{
    sandbox->Grant("coins", 100000);
    sandbox->Grant("chevs", 1000);
    // A request and its reply take five messages each.
    for (int cut = 1; cut <= 10; ++cut) {
        OpenSession();
        Play(0.1f);
        outcomes.clear();
        sandbox->Faults().CutConnectionAt(cut);
        LevelUp("chev_01");
        Play(2);

        // Proves that the cut took place within this round, so no round passes without one.
        EXPECT_FALSE(sandbox->Faults().IsCutPending());
        EXPECT_THAT(outcomes, ElementsAre(testing::AnyOf("error 1002", testing::StartsWith("level ")))) << cut;
        // The server may have served the request before the cut.
        EXPECT_EQ(Coins(), ServerAccount().Coins) << cut;
    }
}

TEST_F(ServiceSession, ALevelUpThatIsNeverAnsweredTimesOut)
{
    sandbox->Faults().IgnoreNextRequest();
    LevelUp("chev_01");
    Play(16);
    // Ending the session must not report the timed-out request a second time.
    ServiceManager::TerminateSession("test");
    EXPECT_THAT(outcomes, ElementsAre("error 1002"));
}

TEST_F(ServiceSession, NamesAndAvatarsAreCheckedAndStored)
{
    OpenSession().SetProfileData(Profile().DisplayName(), 3);
    EXPECT_EQ(AwaitReply(EMessageType::SetProfileData),
        Json({{"result", "success"}, {"display_name", Profile().DisplayName()}, {"icon", 3}}));
    OpenSession().SetProfileData("Ann", 999);
    EXPECT_EQ(AwaitReply(EMessageType::SetProfileData)["result"], "error");

    // The first name has 16 characters once its outer spaces are trimmed, and more bytes than that
    // in UTF-8. It passes while 17 characters fail, so the limit counts characters after trimming.
    const std::pair<const char*, const char*> cases[] = {
        {" Ярослава Мудріша ", "success"}, {"  ", "error"}, {"two\nlines", "error"}, {"seventeen letters", "error"}};
    for (const auto& [name, result] : cases) {
        OpenSession().SetPlayerName(name);
        EXPECT_EQ(AwaitReply(EMessageType::SetName)["result"], result) << name;
    }
    EXPECT_EQ(ServerAccount().DisplayName, "Ярослава Мудріша");
    EXPECT_EQ(ServerAccount().Icon, 3);
}

} // namespace
} // namespace Skarn
