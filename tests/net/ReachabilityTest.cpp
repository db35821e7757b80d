/*
 * Checks when the client publishes that the network is gone or back, with a fake network and HTTP
 * client whose answers the tests choose. Configure delivers the checkers' settings as remote
 * configuration, then engine time runs the check cycles. Published values are compared as numbers:
 * 0 for unreachable, 2 for reachable.
 */
#include "core/config/RemoteConfigManager.h"
#include "net/reachability/NetworkManager.h"
#include "platform/RemoteSettings.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/FakeNetwork.h"
#include "tests/support/PlatformTest.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using testing::ElementsAre;

struct Reachability : PlatformTest {
    void SetUp() override
    {
        RemoteConfigManager::LoadAtStartup();
        NetworkManager::CreateSingleton();
    }

    void Configure(const std::string& pingers)
    {
        StepFrames();
        platform->Remote().ForceUpdate();
        http.Answer(200, R"({"pingers":)" + pingers + "}");
    }

    FakeNetwork& network = FakeNetwork::Install();
    FakeHttpClient& http = FakeHttpClient::Install();
    std::vector<int> published;
    // Declared after `published`, so the list its handler writes to is created first and destroyed
    // last.
    const Subscription subscription = NetworkManager::OnReachabilityChanged.Subscribe(
        [this](NetworkReachability value) { published.push_back(static_cast<int>(value)); });
};

TEST_F(Reachability, WithoutCheckersAClientStartedOfflineNoticesTheNetwork)
{
    network.isConnected = false;
    StepSeconds(3);
    network.isConnected = true;
    StepSeconds(3);
    EXPECT_THAT(published, ElementsAre(0, 2));
}

TEST_F(Reachability, OnlyThreeFailedCyclesInARowCountAndTheReturnIsDelayed)
{
    Configure(R"({"use_ping": true, "ping_servers": ["a"], "online_delay": 5})");
    const auto runCycles = [&](int count, int roundTrip) {
        network.roundTrip = roundTrip;
        // Each cycle sends one ping, so the ping count tells when the wanted number has run; two
        // more frames let the last result take effect. A round trip of -1 stands for a failed
        // ping.
        const int target = network.pingCount + count;
        ASSERT_TRUE(StepUntil([&] { return network.pingCount == target; }));
        StepFrames(2);
    };
    // The success after two failures starts the count again, so the next two are not enough
    // either; only the third in a row makes the network unreachable.
    runCycles(2, -1);
    runCycles(1, 20);
    runCycles(2, -1);
    EXPECT_TRUE(NetworkManager::IsReachable());
    runCycles(1, -1);
    EXPECT_FALSE(NetworkManager::IsReachable());

    // The failures cancel the return that this success had begun, so 6 s later nothing has come
    // back. The next success starts a new delay of 5 s: still silent after 4.8 s, published at 5.2
    // s.
    runCycles(1, 20);
    runCycles(3, -1);
    StepSeconds(6);
    runCycles(1, 20);
    StepSeconds(4.8f);
    EXPECT_THAT(published, ElementsAre(2, 0, 0));
    StepSeconds(0.4f);
    EXPECT_THAT(published, ElementsAre(2, 0, 0, 2));
}

TEST_F(Reachability, HttpStandsInWhereIcmpIsNotAllowed)
{
    network.canPing = false;
    // With a recheck count of 1 a single failed request is enough. 503 counts as a failure, 204 as
    // a success, and a request left unanswered as a failure again.
    Configure(R"({"use_ping": true, "ping_servers": ["a"], "host_servers": ["http://b"], "recheck_count": 1})");
    for (const int status : {503, 204}) {
        ASSERT_TRUE(StepUntil([&] { return !http.requests.empty(); }));
        EXPECT_EQ(http.requests.front().url, "http://b");
        http.Answer(status, {});
    }
    StepSeconds(7); // The next request is never answered.
    EXPECT_THAT(published, ElementsAre(2, 0, 2, 0));
    EXPECT_EQ(network.pingCount, 0);
}

TEST_F(Reachability, ABadValueLeavesTheCheckersRunning)
{
    Configure(R"({"use_ping": true, "ping_servers": ["a"]})");
    // The update is refused as a whole: its readable use_ping of false is not applied either, and
    // pinging goes on as before.
    Configure(R"({"use_ping": false, "recheck_count": "many"})");
    StepSeconds(3);
    EXPECT_GE(network.pingCount, 3);
    EXPECT_THAT(loggedErrors, ElementsAre(testing::HasSubstr(" update error: ")));
}

} // namespace
} // namespace Skarn
