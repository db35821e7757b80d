/*
 * Checks how fetches of service data behave from the caller's side: how they share requests, how
 * they fail and how they travel. Fetch records each callback in outcomes and the last state in
 * progress, and Play lets the sandbox run until the answers are in.
 */
#include "net/battle/DailyRewardDataManager.h"
#include "net/battle/DungeonDataManager.h"
#include "tests/net/ClientTest.h"

namespace Skarn {
namespace {

using testing::ElementsAre;

struct ServiceFetches : ClientTest {
    void Fetch()
    {
        // GetOrCreate lets this work after a test has ended the session, as one of the misfortunes
        // below does.
        ServiceManager::GetOrCreate().GetModule<DungeonDataManager>()->FetchState(
            [this](bool success, const DungeonState& state) {
                outcomes.push_back(success);
                progress = state;
            });
    }

    std::vector<bool> outcomes;
    DungeonState progress;
};

TEST_F(ServiceFetches, CallersShareOneRequest)
{
    LogIn();
    // Drops what the login logged, so that the count below covers the two fetches alone.
    logged.clear();
    Fetch();
    Fetch();
    std::optional<DailyRewardData> reward;
    ServiceManager::Instance()->GetModule<DailyRewardDataManager>()->FetchState(
        [&](bool, const DailyRewardData& data) { reward = data; });
    Play(12);

    EXPECT_THAT(outcomes, ElementsAre(true, true));
    EXPECT_EQ(CountLogged(R"({"dungeon":""})"), 1);
    EXPECT_TRUE(progress.IsLastOpenedLevel(0, 0));
    EXPECT_EQ(progress.Items().at(1).Level, -1);
    EXPECT_TRUE(reward && reward->Available);
}

TEST_F(ServiceFetches, EveryFailureIsReportedAndTheNextFetchWorks)
{
    const std::function<void()> misfortunes[] = {
        [this] { sandbox->Faults().IgnoreNextRequest(); },
        [this] { sandbox->Faults().DropNextRequest(); },
        [this] {
            // The session is ended first so that the next Fetch has to open another and runs into
            // the failing listRooms.
            ServiceManager::TerminateSession("test");
            sandbox->Faults().FailNext("listRooms", EBackendErrorCode::AccessDenied);
        },
    };
    LogIn();
    for (const auto& arrange : misfortunes) {
        outcomes.clear();
        arrange();
        Fetch();
        Play(11);
        // The first fetch must have ended by now. Callers share a request in progress, so an early
        // second fetch would get the same failure instead of a result of its own.
        Fetch();
        Play(1);
        EXPECT_THAT(outcomes, ElementsAre(false, true));
    }
}

TEST_F(ServiceFetches, TheDailyChestAndTheCampaignAreAskedForPastReliableDeliveryThoughFlaggedReliable)
{
    // docs/protocol/service.md says so, and why: a server that waited for their ids would never answer them.
    struct Request {
        std::string payload;
        bool isFlaggedReliable;
        bool hasReliableId;

        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;
    const Subscription noting =
        sandbox->Faults().OnRoomTraffic.Subscribe([&](const SandboxFaults::RoomTraffic& traffic) {
            if (traffic.IsFromClient && traffic.Message.Code == EMessageType::Service)
                requests.push_back(
                    {traffic.Message.RawData, traffic.Message.Has(EServerFlags::Reliable), traffic.ReliableId != 0});
        });
    LogIn();
    requests.clear();

    std::vector<bool> daily;
    ServiceManager::Instance()->GetModule<DailyRewardDataManager>()->FetchState(
        [&](bool success, const DailyRewardData&) { daily.push_back(success); });
    Play(1);
    Fetch();
    Play(1);
    ServiceManager::RefreshPlayer();
    Play(2);

    EXPECT_THAT(daily, ElementsAre(true));
    EXPECT_THAT(outcomes, ElementsAre(true));
    // All three requests carry the reliable flag, but only the refresh has an id. The flag alone
    // therefore does not show which way a request was sent.
    EXPECT_THAT(requests,
        ElementsAre(Request{R"({"daily_reward":""})", true, false}, Request{R"({"dungeon":""})", true, false},
            Request{R"({"refresh":true})", true, true}));
}

} // namespace
} // namespace Skarn
