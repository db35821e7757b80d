#include "net/battle/DailyRewardDataManager.h"
#include "net/battle/DungeonDataManager.h"
#include "tests/net/ClientTest.h"

namespace Skarn {
namespace {

using testing::ElementsAre;

struct ServiceFetches : ClientTest {
    void Fetch()
    {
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
        Fetch();
        Play(1);
        EXPECT_THAT(outcomes, ElementsAre(false, true));
    }
}

} // namespace
} // namespace Skarn
