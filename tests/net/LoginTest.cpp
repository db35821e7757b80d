/*
 * Drives a client through its logins against a sandbox server that the fixture owns, and checks
 * what the player sees after restarts, refusals, stalls and lost connections. A test logs in, then
 * edits the account on the server's side, injects a fault or switches the network, and plays
 * engine time until the client reacts. Pauses between tries are measured on the engine's clock, so
 * they can be compared with exact seconds. LostLogin adds a server that can be replaced while the
 * client is running.
 */
#include "core/save/GameData.h"
#include "net/login/CloudDatabaseManager.h"
#include "net/login/LogInManager.h"
#include "platform/signin/SignIn.h"
#include "platform/storage/Files.h"
#include "sandbox/content/ContentService.h"
#include "tests/net/ClientTest.h"

namespace Skarn {
namespace {

using Login = ClientTest;
using testing::IsEmpty;

TEST_F(Login, ANewPlayerGetsAnAccountLevelsAHeroAndHasItAllAfterBothSidesRestart)
{
    int registrations = 0;
    ServerManager::onRegister.Add(&listener, [&](const std::string&) { ++registrations; });
    LogIn();
    const std::string userId = ServerManager::UserId();
    EXPECT_THAT(Profile().DisplayName(), testing::MatchesRegex("Player_[0-9]{13}"));
    EXPECT_EQ(ServerAccount().DisplayName, Profile().DisplayName());
    EXPECT_EQ(Coins(), 3000);

    int newLevel = 0;
    Profile().Upgrades().UpgradeFighter("chev_01", [&](int level) { newLevel = level; }, {});
    ASSERT_TRUE(PlayUntil([&] { return newLevel == 2; }));
    Play(0.2f);

    // The second level of a first-tier hero costs 2 fragments and 100 coins.
    const auto expectEverything = [&] {
        // These checks run on the live session, after the sandbox restarted, and after the client
        // lost its objects and its cache file. The 3000 starting coins less 100 for the upgrade
        // leave 2900.
        LocalServer& cache = *Server().LocalCache();
        EXPECT_EQ(Profile().Id(), userId);
        EXPECT_EQ(Coins(), 2900);
        EXPECT_EQ(Profile().Consumables().PlayerFragments().Get(FragmentsType::ChevsFr), 10);
        EXPECT_EQ(Profile().Upgrades().GetFighterUpgrade("chev_01").Level, 2);
        EXPECT_EQ(Profile().NextXP(), 500);
        EXPECT_EQ(cache.GetCache<FightersData<>>("fighters").Fighters.at("chev_01").Gear[0].GearType, "weapon");
        EXPECT_EQ(cache.GetCache<LibraryGearMap>("library_gear").at("weapon_01_common").Count, 3);
        EXPECT_EQ(cache.GetCache<ReforgePriceMap>("reforge_prices").at("common"), 300);
    };
    expectEverything();

    RestartSandbox();
    LogIn();
    expectEverything();

    engine.DestroyAll();
    // The cache file now holds 4096 bytes that are no database, so the cached records checked
    // below have to come from the server again. The error log is examined before the login meets
    // that file; what this login logs is left open.
    ASSERT_TRUE(Files::Replace(dataFolder / "CachingSystem.sqlite", std::string(4096, 'x')));
    EXPECT_THAT(loggedErrors, IsEmpty());
    LogIn();
    expectEverything();
    // Three logins, but the player is registered at the first one only.
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(CountLogged(sandbox->Context().Settings.SharedKey), 0);
}

TEST_F(Login, ALaterStartShowsTheRankAndCoinsThatTheServerBookedUnheard)
{
    // Changes the account behind the client's back, so the client can learn of it only through the
    // login that follows.
    const auto book = [&](const std::function<void(Account&)>& change) {
        sandbox->Accounts().Edit(ServerManager::UserId(), change);
        LogIn();
    };
    LogIn();
    book([](Account& account) {
        account.Coins = 1234;
        PlayerRankObject rank;
        rank.SetObject(account.Progress);
        rank.DuelRank().Lose();
        rank.DuelRank().AddXP(650);
        rank.Save();
    });
    EXPECT_EQ(Profile().Loss(), 1);
    // A new player needs 500 XP for the next level, so 650 XP make level 2.
    EXPECT_EQ(Profile().TotalXP(), 650);
    EXPECT_EQ(Profile().Level(), 2);
    // The rank is there as soon as the login is done, while the coins are given up to 5 s to
    // follow.
    EXPECT_TRUE(PlayUntil([] { return Coins() == 1234; }, 5));
    EXPECT_EQ(Server().FindCachedProfile(ServerManager::UserId())->TotalXP(), 650);

    // A rank that does not read as one changes nothing.
    book([](Account& account) { account.Progress.GetOrCreateObject("rank").Set("duel_rank", {{"xp", "lots"}}); });
    EXPECT_TRUE(ServerManager::IsReady());
    EXPECT_EQ(Profile().TotalXP(), 650);
    EXPECT_EQ(Profile().Loss(), 1);
}

TEST_F(Login, TheCloudLookupKeepsTheFirstDeviceOfTheLoggedInPlayerOnly)
{
    const auto lookUp = [&](const std::string& userId, const std::string& deviceId) {
        platform->Device().uniqueId = deviceId;
        std::string answer;
        // Both callbacks write to the same string, so "error" marks the failure path. Waiting for
        // the busy state to end as well keeps one lookup from overlapping the next.
        CloudDatabaseManager::GetUserUid(
            userId, [&](const std::string& id) { answer = id; }, [&] { answer = "error"; });
        EXPECT_TRUE(PlayUntil([&] { return !answer.empty() && !Engine::Busy::IsAny(); }));
        return answer;
    };
    LogIn();
    const std::string userId = ServerManager::UserId();

    // The first lookup records its device. The second runs on a changed device and still gets the
    // recorded one, and an id other than the logged-in player's ends in the error callback.
    EXPECT_EQ(lookUp(userId, "first"), "first");
    EXPECT_EQ(lookUp(userId, "second"), "first");
    EXPECT_EQ(lookUp("someone else", "second"), "error");
    EXPECT_EQ(CountLogged("Can't get value"), 1);
}

TEST_F(Login, RefusedLoginsAreRepeatedAfterAGrowingPauseUpToTheLimit)
{
    sandbox->Content().SetRemoteValue("serverCreds",
        {{"ServerKey", "skarn-sandbox"}, {"PublicKey", "wrong"}, {"Type", "public"}, {"LoginAttempts", 2}});
    std::vector<int> refusedAt;
    ServerManager::onServerError.Add(&listener, [&](const BackendError& error) {
        EXPECT_EQ(error.CodeName(), "InvalidAuth");
        // Cutting off the fraction absorbs the short time that a refusal takes to arrive.
        refusedAt.push_back(static_cast<int>(engine.Clock().now));
    });
    Launch();
    Play(45);

    // LoginAttempts counts the repeats, not the first try: with 2 allowed, the refusals come at 0
    // s, after a pause of 10 s, and after one of 20 s, which makes 30 s. The message about 20 s
    // belongs to the second refusal, when one repeat is made and one is left.
    EXPECT_THAT(refusedAt, testing::ElementsAre(0, 10, 30));
    EXPECT_EQ(CountLogged("Scheduling relogin attemp after 20s. Attemps made: 1. Attemps left: 1."), 1);
    EXPECT_EQ(CountLogged("Max login attempts reached."), 1);
}

/// A client that has logged in, and a server that goes away or stalls under it.
class LostLogin : public Login {
protected:
    /// The sandbox starts again where the client looks for it; `fresh` loses every account.
    void RestartServer(bool fresh)
    {
        // The port is read before reset destroys the sandbox that knows it. The old server has to
        // be gone before the new one starts, because both use the same port and, unless `fresh` is
        // set, the same folder.
        const quint16 port = sandbox->Port();
        sandbox.reset();
        const std::string folder = temporaryFolder.filePath(fresh ? "fresh" : "sandbox").toStdString();
        sandbox.emplace(SandboxOptions{.DataFolder = folder, .Port = port});
        // The fault hooks belong to the sandbox object, so the new one has to be watched anew.
        WatchLogins();
    }

    /// Notes when the server refuses a login.
    void WatchLogins()
    {
        // Assigning to the member replaces the subscription to an earlier sandbox, and times
        // already noted in refusedAt stay.
        m_onAnswered = sandbox->Faults().OnAnswered.Subscribe([this](const Json& request, const Json& answer) {
            if (request.at("op") == "authenticate")
                if (answer.contains("error"))
                    refusedAt.push_back(engine.Clock().now);
        });
    }

    std::vector<double> refusedAt;

private:
    // Keeps the handler subscribed after WatchLogins has returned.
    Subscription m_onAnswered;
};

TEST_F(LostLogin, AServerThatRestartedWithoutTheAccountIsShownAsItIsNow)
{
    LogIn();
    // Both values differ from those of a new account, so the client cannot pass the later checks
    // by showing what it had.
    sandbox->Accounts().Edit(ServerManager::UserId(), [](Account& account) {
        account.Coins = 9790;
        account.Heroes.at("chev_01").Level = 5;
    });
    Server().RefreshUserData();
    ASSERT_TRUE(PlayUntil([] { return Coins() == 9790; }, 15));
    // Kept only to compare addresses: the login after the loss has to come with another session
    // object.
    const ServiceManager* session = ServiceManager::Instance();

    RestartServer(true);
    EXPECT_TRUE(PlayUntil([] { return Coins() == 3000; }, 5)) << Coins();
    EXPECT_EQ(Profile().Upgrades().GetFighterUpgrade("chev_01").Level, 1);
    EXPECT_NE(ServiceManager::Instance(), session);
    EXPECT_TRUE(ServerManager::IsReady());
}

TEST_F(LostLogin, AfterAStallTheLoginIsTriedAtOnceThenTenSecondsAfterEachFailureAndFetchesTheAccount)
{
    LogIn();
    WatchLogins();
    ASSERT_TRUE(ServiceManager::IsReady());
    std::vector<double> triedAt;
    // A stalled server answers nothing, so WatchLogins would note nothing either; the client's own
    // log line is what shows each try.
    const Subscription onLog = Log::OnMessage().Subscribe([&](Log::ELevel, const std::string& message) {
        if (message.starts_with("Logg-in using device Id"))
            triedAt.push_back(engine.Clock().now);
    });

    sandbox->Accounts().Edit(ServerManager::UserId(), [](Account& account) { account.Coins = 7023; });
    Server().RefreshUserData();
    ASSERT_TRUE(PlayUntil([] { return Coins() == 7023; }, 15));
    sandbox->Faults().SetStalled(true);
    const double stalledAt = engine.Clock().now;
    // This change happens while the client hears nothing, so 7777 can appear only once a later
    // login has fetched the account. Until then the client goes on showing 7023.
    sandbox->Accounts().Edit(ServerManager::UserId(), [](Account& account) { account.Coins = 7777; });
    ASSERT_TRUE(PlayUntil([] { return !ServerManager::IsReady(); }, 20));
    EXPECT_FALSE(ServiceManager::IsReady()) << "the session that lived through the loss is not trusted";
    // Counted from the stall, the tries fall at about 16, 41 and 66 s. Playing ends near 86 s,
    // before a fourth one at 91 s.
    Play(70);
    ASSERT_EQ(triedAt.size(), 3U);
    EXPECT_NEAR(triedAt[0] - stalledAt, 16, 2) << "a request unanswered for 15 s ends the connection";
    EXPECT_NEAR(triedAt[1] - triedAt[0], 25, 0.5) << "15 s unanswered, then 10 s";
    EXPECT_NEAR(triedAt[2] - triedAt[1], 25, 0.5);
    EXPECT_EQ(Coins(), 7023);

    sandbox->Faults().SetStalled(false);
    const double answeringAt = engine.Clock().now;
    ASSERT_TRUE(PlayUntil([] { return Coins() == 7777; }, 30));
    // The longest wait for a new try is 15 s without an answer and a 10 s pause, which leaves 2 s
    // for the login and the fetch.
    EXPECT_LE(engine.Clock().now - answeringAt, 27);
    EXPECT_TRUE(ServerManager::IsReady());
}

TEST_F(LostLogin, ALoginRefusedAfterALossIsLoggedWithItsCodeAndTriedAgainAfterAGrowingPause)
{
    LogIn();
    RestartServer(false);
    // Set after the restart, since the new sandbox starts with faults of its own and a refusal set
    // earlier would be lost with the old one.
    sandbox->Faults().RefuseLogins(EBackendErrorCode::InvalidAuth);
    const double restartedAt = engine.Clock().now;
    // With pauses of 10, 20 and 40 s the refusals fall at about 0, 10, 30 and 70 s, so 80 s hold
    // exactly four if the pause goes on growing.
    Play(80);

    ASSERT_THAT(refusedAt, testing::SizeIs(4));
    const std::vector<double> pauses = {refusedAt[0] - restartedAt, refusedAt[1] - refusedAt[0],
        refusedAt[2] - refusedAt[1], refusedAt[3] - refusedAt[2]};
    EXPECT_THAT(pauses,
        testing::ElementsAre(
            testing::Lt(1), testing::DoubleNear(10, 0.5), testing::DoubleNear(20, 0.5), testing::DoubleNear(40, 0.5)));
    EXPECT_FALSE(ServerManager::IsReady());
    EXPECT_GE(CountLogged("Error type: InvalidAuth. Message: The operation failed"), 4);
}

TEST_F(Login, TheOverrideFileStartsFromTheDefaultsAndABrokenOneIsSkippedUnquoted)
{
    LogIn();
    // The text lacks its closing quote and brace, so it cannot be parsed. The login then has to
    // succeed on the defaults, and the log must not repeat the file's content.
    Files::Replace(ServerManager::CredsOverridesFile(), R"({"PublicKey": "top-secret)");
    ServerManager::ReLogin();
    EXPECT_TRUE(PlayUntil(ServerManager::IsReady));
    EXPECT_EQ(CountLogged("top-secret"), 0);

    // Only ServerKey is named, so the other fields in the expected text are defaults. The sandbox
    // does not accept a client with that key, and PlayUntil gives up without seeing it ready.
    Files::Replace(ServerManager::CredsOverridesFile(), R"({"ServerKey": "other"})");
    ServerManager::ReLogin();
    EXPECT_EQ(Server().Creds().ToString(),
        "ServerKey: other\nSecured: [API: False, Game: False]\nConnection: \nUseDevNode: False[:-1]\n");
    EXPECT_FALSE(PlayUntil(ServerManager::IsReady));
}

TEST_F(Login, AFailureAtAnyStepOfTheFirstLoginIsMadeUpFor)
{
    // Each operation fails once and the validation request is lost once, so a single login has to
    // get past all of these by its own repeats.
    for (const char* operation : {"authenticate", "loadObject", "saveObject", "listRooms", "createJoinRoom"})
        sandbox->Faults().FailNext(operation, EBackendErrorCode::InternalError);
    sandbox->Faults().DropNextRequest(EMessageType::ValidateCards);
    Launch();

    ASSERT_TRUE(PlayUntil(ServerManager::IsReady, 35));
    // Being ready does not include owning the first hero, which comes with the answer to
    // ValidateCards and so is awaited separately.
    EXPECT_TRUE(PlayUntil([] { return Owns("chev_01"); }, 35));
}

TEST_F(Login, AFirstValidationThatWasNeverAnsweredIsRepeatedAtTheNextStart)
{
    sandbox->Faults().IgnoreNextRequest(EMessageType::ValidateCards);
    LogIn();
    EXPECT_FALSE(Owns("chev_01"));
    // The second login sends the validation again because the first was never answered, and only
    // now does the hero arrive.
    LogIn();
    EXPECT_TRUE(Owns("chev_01"));
}

TEST_F(Login, FollowsTheNetworkAndKeepsOneProfileObject)
{
    int losses = 0;
    ServerManager::onConnectionLost.Add(&listener, [&] { ++losses; });
    LogIn();
    // The address shows later that the reconnection filled the existing object, so references to
    // the profile stay valid.
    const UserProfileObject* profile = &Profile();

    network->isConnected = false;
    EXPECT_TRUE(PlayUntil([] { return !ServerManager::IsReady(); }, 2));
    // Without a connection the update has to be refused before its callback runs; the callback
    // fails the test if it is ever called.
    Profile().Update([](UserProfileObject&) { ADD_FAILURE(); });
    EXPECT_EQ(CountLogged("Cannot update profile object: Server not ready"), 1);

    network->isConnected = true;
    EXPECT_TRUE(PlayUntil(ServerManager::IsReady, 2));
    EXPECT_EQ(&Profile(), profile);
    EXPECT_EQ(Coins(), 3000);
    EXPECT_EQ(losses, 1);
}

TEST_F(Login, ConnectionErrorsCauseOneSilentRelogin)
{
    int logins = 0;
    int logouts = 0;
    LogIn();
    // Added after the first login, so only the repeated one is counted.
    ServerManager::onLogin.Add(&listener, [&](UserProfileObject&) { ++logins; });
    ServerManager::onLogout.Add(&listener, [&] { ++logouts; });

    // An unknown room is no connection error and leaves the session alone. The two errors after it
    // arrive back to back, yet they have to share one relogin, and 25 s leave time for a second
    // one to show itself.
    Server().OnBackendError({EBackendErrorCode::UnknownRoom, ""});
    EXPECT_TRUE(ServerManager::IsReady());
    Server().OnBackendError({EBackendErrorCode::NetworkIssue, ""});
    Server().OnBackendError({EBackendErrorCode::HeartbeatFailed, ""});
    EXPECT_FALSE(ServerManager::IsReady());
    Play(25);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(logouts, 0);

    // Only quitting raises the logout event; the relogin before it raised none.
    platform->Quit();
    EXPECT_EQ(logouts, 1);
}

TEST_F(Login, ARefreshMergesAndMarksOnlyGearThatGrewAsNew)
{
    LogIn();
    // Clears what the login itself may have marked as new, so the list below comes from the
    // refresh alone.
    GameData::Instance()->SetNewGearIds({});
    const auto refresh = FromJsonText<FullServiceData>(R"({"refresh": true, "fragments": "[7]", "gear": {
        "armor_01_common": {"item_id": "armor_01_common", "count": 2, "used": 0},
        "weapon_01_common": {"item_id": "weapon_01_common", "count": 0, "used": 0},
        "weapon_01_rare": {"item_id": "weapon_01_rare", "count": 1, "used": 0}}})");
    Server().ProcessRefreshUserData(refresh);
    // Applying the same message again must mark nothing more, since no count grows the second
    // time.
    Server().ProcessRefreshUserData(refresh);

    // A new player already has 3 of weapon_01_common, so a count of 0 is no growth. The message
    // names three pieces and the library holds four, so gear that it leaves out is kept. Coins are
    // not merged this way: the message has none, and the balance reads 0.
    EXPECT_THAT(GameData::Instance()->NewGearIds(), testing::ElementsAre("armor_01_common", "weapon_01_rare"));
    EXPECT_EQ(Server().LocalCache()->GetCache<LibraryGearMap>("library_gear").size(), 4U);
    EXPECT_TRUE(Owns("chev_01"));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Login, ACancelledSignInIsOfferedAgainAfterThreeSeconds)
{
    struct ManualSignIn final : ISignIn {
        // Only stores the callback, so the test decides when and how each sign-in ends.
        void SignIn(std::function<void(const SignInResult&)> onFinished) override { asked.push_back(onFinished); }
        std::vector<std::function<void(const SignInResult&)>> asked;
    };
    platform->SetSignIn(std::make_unique<ManualSignIn>());
    // The platform owns the sign-in object by now; the reference reaches the stored callbacks for
    // as long as it stays installed.
    auto& asked = static_cast<ManualSignIn&>(platform->SignIn()).asked;
    int notices = 0;
    LogInManager::LoadAtStartup();
    LogInManager::onLoggedIn(&listener, [&] { ++notices; });

    LogInManager::TryLogin();
    // A sign-in is already open, so this call asks for no second one. The size of 1 below covers
    // both calls.
    LogInManager::TryLogin();
    asked.at(0)({SignInResult::EOutcome::Cancelled});
    // 2.9 s and then 0.2 s more put the check on either side of the three seconds.
    StepSeconds(2.9f);
    EXPECT_EQ(asked.size(), 1U);
    StepSeconds(0.2f);
    asked.at(1)({SignInResult::EOutcome::SignedIn, {"id-7", "Ann"}});
    // A handler added when the player is already logged in is called at once, which makes the
    // second notice; the first came from the login itself.
    LogInManager::onLoggedIn(&listener, [&] { ++notices; });

    EXPECT_EQ(LogInManager::DeviceUID(), "id-7");
    EXPECT_EQ(notices, 2);
    EXPECT_THAT(loggedErrors, testing::ElementsAre("Canceled"));
}

} // namespace
} // namespace Skarn
