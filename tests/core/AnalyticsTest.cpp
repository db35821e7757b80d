/*
 * Sends events through the analytics manager and reads back what two file-backed services wrote.
 * The fixture builds the manager, the provider and both controllers, and the controllers' object
 * becomes active only after some frames have run. The tests differ in when they send: before the
 * manager exists, before further frames have run, or afterwards. That timing decides which service
 * receives an event.
 */
#include "core/analytics/AnalyticsAppProvider.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/DesignEventAnalyticsController.h"
#include "core/analytics/ParamAnalyticsController.h"
#include "platform/analytics/AnalyticsFiles.h"
#include "platform/codec/Json.h"
#include "tests/support/PlatformTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Skarn {
namespace {

using testing::ElementsAre;

class Analytics : public PlatformTest {
protected:
    /// The manager comes first, so that it flushes before the back-ends have started.
    AnalyticsManager& Launch()
    {
        GameObject& backEnds = GameObject::Create("Back-ends");
        // Kept inactive until the manager and the provider have had their frames, which gives the
        // tests a period in which events arrive early.
        backEnds.SetActive(false);
        auto& manager = Spawn<AnalyticsManager>(
            std::vector<Weak<AnalyticsController>>{&backEnds.AddComponent<ParamAnalyticsController>(),
                &backEnds.AddComponent<DesignEventAnalyticsController>(std::make_unique<DesignEventFile>(designFile))});
        Spawn<AnalyticsAppProvider>(std::make_unique<NamedEventFile>(namedFile));
        StepFrames();
        backEnds.SetActive(true);
        return manager;
    }

    // Reads one JSON record per line and appends its parameters, if there are any, to the name as
    // JSON text. A file that cannot be opened gives an empty list.
    static std::vector<std::string> EventsIn(const std::filesystem::path& file)
    {
        std::vector<std::string> events;
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);) {
            const Json record = ParseJson(line);
            const Json* parameters = FindMember(record, "parameters");
            events.push_back(record.at("event").get<std::string>() + (parameters ? WriteJson(*parameters) : ""));
        }
        return events;
    }

    // Both paths are built from the base class's dataFolder, which is initialised before them.
    const std::filesystem::path namedFile = dataFolder / "named";
    const std::filesystem::path designFile = dataFolder / "design";
};

TEST_F(Analytics, EachServiceGetsItsOwnFormOfAnEvent)
{
    AnalyticsManager& analytics = Launch();
    StepFrames(2);
    analytics.ScanModeStart();
    analytics.DungeonFinish(2, 3, false);
    analytics.ItemEquipped("ring", "rare", "chev_01");
    analytics.ScaleZone("Bless", "jinn_03");
    // The two calls differ only in the case of the id, yet a single event is expected, with the
    // capitalised one.
    analytics.ScaleZone("Bless", "Jinn_03");
    // A blank name must leave no record in either file.
    AnalyticsManager::SendEvent("   ");

    EXPECT_THAT(EventsIn(namedFile),
        ElementsAre("scan_mode start", R"(dungeon_finish_no_ar{"stage_id":2,"lvl_id":3})",
            R"(item_equipped{"heroId":"chev_01","item":"ring","rarity":"rare"})",
            R"(scale_zone{"zone_name":"Bless","charid":"Jinn_03"})"));
    EXPECT_THAT(EventsIn(designFile),
        ElementsAre("scan_mode start", "dungeon_finish_no_ar:2:3", "item_equipped:chev_01:ring:rare",
            "scale_zone:Bless:Jinn_03"));
}

TEST_F(Analytics, EarlyNamesWaitForTheNamedServiceButEarlyParametersAreLost)
{
    // Sent before a manager exists and still expected in both files. The colon of the filled-in
    // name stays for the design service and becomes an underscore for the named one.
    AnalyticsManager::SendEvent("{0}_error:{1}", "server", "NetworkIssue");
    AnalyticsManager& analytics = Launch();
    analytics.TrainingModeStart();
    // Carries a parameter and is sent before the next frames, so only the design file has it.
    analytics.RankAchieved(3);
    StepFrames(2);

    EXPECT_THAT(EventsIn(namedFile), ElementsAre("server_error_NetworkIssue", "training_start"));
    EXPECT_THAT(EventsIn(designFile), ElementsAre("server_error:NetworkIssue", "training_start", "rank_achieved:3"));
}

TEST_F(Analytics, AFailedCheckSilencesOnlyTheNamedService)
{
    // A directory in the place of the file makes the named service fail when it starts.
    std::filesystem::create_directory(namedFile);
    AnalyticsManager& analytics = Launch();
    StepFrames(2);
    // With the directory gone the path could be written again, so an empty result shows that the
    // service stays silent after its failure.
    std::filesystem::remove(namedFile);
    analytics.DuelWin();

    EXPECT_THAT(loggedErrors.back(), testing::HasSubstr("Status: 1"));
    EXPECT_THAT(EventsIn(namedFile), testing::IsEmpty());
    EXPECT_THAT(EventsIn(designFile), ElementsAre("duel_win"));
}

} // namespace
} // namespace Skarn
