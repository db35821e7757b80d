/*
 * Checks that the game's tables, its text files and the ids and enums in code agree with one
 * another. The fixture merges the text files into one object keyed by term and loads the tables.
 * The tests walk the rows, build term names from their ids and look these up through ExpectTerm. A
 * failure here usually means that one side was edited without the other.
 */
#include "core/helpers/MathHelpers.h"
#include "core/helpers/StringHelpers.h"
#include "data/stats/FighterIds.h"
#include "data/tables/ContentTables.h"
#include "engine/Assets.h"

#include <QRegularExpression>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace Skarn {
namespace {

constexpr std::array Languages = {"en", "uk", "ru"};

// Gathers the distinct argument numbers and ignores order, repeats and format details: "{1:0.0} of
// {0}, {0}" gives {0, 1}. Translations may therefore reorder or repeat their arguments.
std::set<int> Placeholders(const std::string& text)
{
    static const QRegularExpression place(R"(\{(\d+)[^}]*\})");
    std::set<int> indexes;
    for (const QRegularExpressionMatch& match : place.globalMatch(QString::fromStdString(text)))
        indexes.insert(match.captured(1).toInt());
    return indexes;
}

class ContentCrossCheck : public testing::Test {
protected:
    ContentCrossCheck()
    {
        for (const auto& file : std::filesystem::directory_iterator(Assets::ContentFolder() / "texts")) {
            // A parsed object has already lost a key that its file repeats, so the keys are noted on the way.
            const auto noteTerm = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& key) {
                // Depth 1 holds the keys of the outermost object, which are the terms. The
                // language keys lie deeper and are not noted.
                if (depth == 1 && event == nlohmann::json::parse_event_t::key)
                    filesOfTerm[key].push_back(file.path().filename());
                // Returning false would make the parser drop the element.
                return true;
            };
            // For a term found in two files the later one overwrites the earlier; only filesOfTerm
            // still shows both.
            texts.update(nlohmann::json::parse(std::ifstream(file.path()), noteTerm));
        }
        // An entry that is a plain string names another term and takes over its texts. This waits
        // until the files are merged, because the target may be in another file; a target that
        // does not exist throws. The target must have texts of its own, since one step is
        // followed.
        for (auto& entry : texts) {
            if (entry.is_string())
                entry = texts.at(entry.get<std::string>());
        }
    }

    /// The English text of a term, which must exist and have the places 0 to `arguments` - 1.
    std::string ExpectTerm(const std::string& name, int arguments = 0) const
    {
        // Ids are lower case and terms upper case, so "chev_01" + "_INFO" finds CHEV_01_INFO.
        const std::string term = StringHelpers::ToUpper(name);
        EXPECT_TRUE(texts.contains(term)) << term;
        // The failed expectation above does not stop the test, and indexing a const JSON object
        // with an absent key is undefined, hence the second check.
        const std::string text = texts.contains(term) ? texts[term].value("en", "") : "";
        // Two arguments require exactly {0, 1}; none requires a text without placeholders.
        const auto indexes = std::views::iota(0, arguments);
        EXPECT_EQ(Placeholders(text), std::set(indexes.begin(), indexes.end())) << term;
        return text;
    }

    // Must stay above `characters`, which is a reference into it and is initialised after it.
    const ContentTables tables{Assets::ContentFolder()};
    const CharactersSettings& characters = tables.CharactersSettings();
    nlohmann::json texts = nlohmann::json::object();
    std::map<std::string, std::vector<std::string>> filesOfTerm;
};

TEST_F(ContentCrossCheck, EveryTermIsDefinedOnceInAllLanguagesWithEqualPlaceholders)
{
    for (const auto& [term, files] : filesOfTerm) {
        // A term repeated within one file fails too, as that file is then listed twice.
        EXPECT_THAT(files, testing::SizeIs(1)) << term;
        for (const char* language : Languages) {
            const std::string text = texts[term].value(language, "");
            EXPECT_TRUE(StringHelpers::IsValid(text)) << term << " in " << language;
            EXPECT_EQ(Placeholders(text), Placeholders(texts[term].value("en", ""))) << term << " in " << language;
        }
    }
}

TEST_F(ContentCrossCheck, EveryFighterHasItsClassCardAndTexts)
{
    std::map<std::string, std::string> archetypes;
    std::set<int> cardNumbers;
    for (const CharacterModelInfo& character : characters.characters) {
        SCOPED_TRACE(character.id);
        archetypes[character.id] = character.caste;
        EXPECT_TRUE(cardNumbers.insert(character.cardNumber).second);
        // Holds both ways: a legendary fighter needs a transform effect, and any other must not
        // have one.
        EXPECT_EQ(characters.GetLegendaryTransformVfxData(character.id) != nullptr, character.isLegendary);

        const FighterBaseData data = tables.FightersBaseDataTable().GetFighterData(character.id, 1);
        ExpectTerm(character.name);
        ExpectTerm(character.id + "_NAME_INFO");
        ExpectTerm(character.id + "_INFO");
        // Each skill with Upgrade set takes two placeholders, so a fighter with two of them needs
        // {0} to {3} in both texts.
        for (const char* ending : {"_SKILL_INFO", "_TUTORIAL"})
            ExpectTerm(character.id + ending, 2 * std::ranges::count_if(data.SkillInfo, &SkillBaseInfo::Upgrade));
    }
    // Compares whole maps, so a fighter missing from either side fails, as does a differing class.
    EXPECT_EQ(archetypes, FighterIdToArchetypeMap::Get());

    for (const Fighters fighter : EnumHelpers::Values<Fighters>())
        EXPECT_EQ(characters.Find(EnumHelpers::ToString(fighter)) != nullptr, fighter != Fighters::Undefined);

    std::vector<FragmentsType> fragmentKinds;
    for (const ClassFragmentInfo& row : characters.classFragments)
        fragmentKinds.push_back(row.FragmentsType);
    // Each kind needs exactly one row, in any order.
    EXPECT_THAT(fragmentKinds, testing::UnorderedElementsAreArray(EnumHelpers::Values<FragmentsType>()));
}

TEST_F(ContentCrossCheck, EveryGearPieceIsWhatItsIdAndItsTextsSay)
{
    const GearsSettings& gears = tables.GearsSettings();
    EXPECT_EQ(gears.GearIds(), GearIds::All());
    for (const RarityInfo& rarity : gears.rarityInfos)
        ExpectTerm(rarity.gearTerm);

    for (const GearModelInfo& gear : gears.gears) {
        SCOPED_TRACE(gear.id);
        // For "weapon_01_rare" the first word, "weapon", must give the gear type and the last,
        // "rare", the rarity.
        const std::vector<std::string> words = StringHelpers::Split(gear.id, '_');
        EXPECT_EQ(gear.gearType, gears.GetGearTypeByGearTypeId(words.front()));
        EXPECT_EQ(gears.GetRarityId(gear.rarityType), words.back());
        ExpectTerm(gear.name);
        ExpectTerm(gear.id + "_DESCRIPTION");

        const std::string indicators = ExpectTerm(gear.id + "_INDICATORS");
        for (const SkillBaseInfo& skill : tables.FightersBaseDataTable().GetGearData(gear.id).SkillInfo) {
            // A DamageReplace value is a factor of the damage, so the text shows what it adds:
            // 1.25 becomes "+25%". Absolute bonuses appear without a percent sign.
            const float bonus = skill.RegularValue.MinValue - (skill.Type == EEffectType::DamageReplace ? 1 : 0);
            const std::string shown = skill.RegularValue.IsAbsolute
                ? fmt::format("+{}", bonus)
                : fmt::format("+{}%", MathHelpers::RoundToInt(bonus * 100));
            EXPECT_THAT(indicators, testing::HasSubstr(shown));
        }
    }
}

TEST_F(ContentCrossCheck, ChestsHaveTitlesAndLevelsShowAnOpponentThatIsFought)
{
    for (const ChestModelInfo& chest : tables.RewardsSettings().chests)
        ExpectTerm("SCR_SCAN_" + chest.id + "_TITLE");

    for (const StageData& stage : tables.DungeonsSettings().stages) {
        // Starts again for each stage: level ids must run 1, 2, 3 without gaps and in file order.
        std::uint32_t number = 0;
        for (const LevelData& level : stage.levels) {
            EXPECT_EQ(level.levelId, ++number);
            EXPECT_THAT(level.encounter.enemies, testing::Contains(EnumHelpers::ToString(level.fighterId)));
            EXPECT_EQ(level.chestsRarities.size(), level.encounter.chests.size());
        }
    }
}

} // namespace
} // namespace Skarn
