/*
 * Checks how a bot's accuracy range is chosen from its settings, and that loading rejects faulty
 * files. The first test builds settings from JSON in memory, while the second goes through Load,
 * once with the shipped file and then with broken ones in a temporary folder.
 */
#include "sandbox/battle/rules/BotSettings.h"
#include "data/tables/ContentTables.h"
#include "engine/Assets.h"
#include "platform/storage/Files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Skarn {
namespace {

AISettings Read(const Json& values)
{
    AISettings settings;
    settings.Deserialize(DatabaseObject(values));
    return settings;
}

// Lists orc_01 alone, so that any other id shows what happens to a fighter without an entry.
Json Band(int min, int max, float low, float high)
{
    return {{"min", min}, {"max", max},
        {"fighters", {{"orc_01", {{"chance", 1.0}, {"bless_range", {{"min", low}, {"max", high}, {"abs", false}}}}}}}};
}

TEST(BotSettings, TheBandOfThePlayersLevelSetsTheAccuracyOfEachFighter)
{
    const Json bands = Json::array({Band(1, 5, 0.1f, 0.2f), Band(6, 10, 0.7f, 0.9f)});
    const AISettings banded = Read({{"use_levels", true}, {"levels", bands}});
    const AISettings unbanded = Read({{"use_levels", false}, {"levels", bands}});
    struct Case {
        // Refers to the settings above, which must outlive the cases.
        const AISettings& settings;
        int level;
        const char* fighterId;
        std::pair<float, float> accuracy;
    };
    // Level 7 falls into the second band, and level 30, above both, keeps the last one. Without
    // use_levels the first band applies at any level, and an unlisted fighter gets the full range
    // of 0 to 1.
    for (const auto& [settings, level, fighterId, accuracy] : {
             Case{banded, 3, "orc_01", {0.1f, 0.2f}},
             Case{banded, 7, "orc_01", {0.7f, 0.9f}},
             Case{banded, 30, "orc_01", {0.7f, 0.9f}},
             Case{unbanded, 7, "orc_01", {0.1f, 0.2f}},
             Case{banded, 7, "elf_01", {0, 1}},
         })
        EXPECT_EQ(BotSettings::Accuracy(settings, level, fighterId), accuracy) << level << " " << fighterId;
    EXPECT_EQ(BotSettings::Accuracy(AISettings(), 1, "orc_01"), std::make_pair(0.0f, 1.0f));
}

TEST(BotSettings, TheShippedFileLoadsAndAFaultyOneStopsTheSandbox)
{
    const ContentTables tables(Assets::ContentFolder());
    const AISettings shipped = BotSettings::Load(Assets::ContentFolder(), tables.CharactersSettings());
    EXPECT_FALSE(shipped.Levels.empty());

    QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    // One fault each: no text, the wrong outer type, no bands, an unknown fighter, a chance above
    // 1 and a range whose minimum exceeds its maximum.
    for (const char* text :
        {
            "",
            "[]",
            R"({"levels": []})",
            R"({"levels": [{"min": 1, "max": 9, "fighters": {"nobody_01": {"chance": 1.0}}}]})",
            R"({"levels": [{"min": 1, "max": 9, "fighters": {"orc_01": {"chance": 1.5}}}]})",
            R"({"levels": [{"min": 1, "max": 9, "fighters": {"orc_01": {"chance": 1.0, "bless_range": {"min": 0.9, "max": 0.1}}}}]})",
        }) {
        // Overwrites the same file each time; the character tables remain the shipped ones, which
        // is why orc_01 passes and nobody_01 doesn't.
        ASSERT_TRUE(Files::Replace(root / "sandbox" / "bots.json", text));
        EXPECT_THROW(BotSettings::Load(root, tables.CharactersSettings()), std::runtime_error) << text;
    }
}

} // namespace
} // namespace Skarn
