/*
 * Tests lookups in the loaded content tables, the values that stand in for a miss, blessing
 * settings sent as JSON, the lifetime of the registry and the errors for bad data. The fixture
 * loads the real content, so expected names and paths follow the content files and change with
 * them. The last test loads altered copies instead, one bad value at a time, and compares the
 * error text.
 */
#include "data/stats/FighterIds.h"
#include "data/tables/SkarnSettings.h"
#include "data/tables/TableRow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Translator.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <fstream>

namespace Skarn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TablesTest : public testing::Test {
protected:
    TablesTest() { Translator::Current().LoadFolder(Assets::ContentFolder() / "texts"); }

    Engine engine;
    // The three references below point into this object, so it must be declared before them.
    SkarnSettings settings;
    const CharactersSettings& characters = settings.CharactersSettings();
    const GearsSettings& gears = settings.GearsSettings();
    const DungeonsSettings& dungeons = settings.DungeonsSettings();
};

TEST_F(TablesTest, LookupsFindTheirRowsInTheCurrentLanguage)
{
    EXPECT_EQ(characters.GetCharacterName("chev_01"), "Aldric");
    EXPECT_EQ(characters.GetCharacterLegendary("chev_04"), "models/chev_04_legendary");
    EXPECT_EQ(characters.GetCharacterLegendary("chev_01"), "");
    // Takes a fighter's id, whatever its name says; a class id counts as a miss in the next test.
    EXPECT_EQ(characters.GetFragmentsTypeByClassId("mage_02"), FragmentsType::MagesFr);
    EXPECT_EQ(characters.GetClassFragmentIconByCharId("elf_01"), characters.GetClassFragmentIconByClassId("elves"));
    EXPECT_EQ(gears.GetRarityType("armor_02_epic"), RarityType::Epic);
    EXPECT_EQ(gears.GetGearIcon(gears.GetGearTypeByGearTypeId("weapon")), "slots/weapon");
    EXPECT_EQ(settings.RewardsSettings().GetChestName("CommonChest"), "Wooden Chest");
    EXPECT_TRUE(dungeons.GetLevelData("stage_1", 5)->isBoss);

    // The tables were loaded before this switch, so a name is translated when it is asked for and
    // not when its row is read.
    Translator::Current().SetLanguage("uk");
    EXPECT_EQ(gears.GetGearNameInfo("weapon_01_rare"), "Лицарський меч");
    // The enum value's name and the id constant must lead to the same fighter.
    EXPECT_EQ(characters.GetCharacterName(EnumHelpers::ToString(Fighters::vorn_promo_bot_01)), "Ворн");
    EXPECT_EQ(characters.GetCharacterName(FighterIds::VORN_PROMO_BOT01_ID), "Ворн");
}

TEST_F(TablesTest, MissesGiveNeutralValues)
{
    // Ids are compared with their case, so "CHEV_01" does not find chev_01, nor "Weapon" the type
    // "weapon".
    EXPECT_EQ(characters.GetCharacterName("CHEV_01"), "Unknown");
    EXPECT_EQ(characters.GetClassColor("nobody"), QColor(Qt::black));
    // A miss gives BeastsFr, a real kind, so a caller cannot tell from the result that the id was
    // unknown.
    EXPECT_EQ(characters.GetFragmentsTypeByClassId("chevs"), FragmentsType::BeastsFr);
    EXPECT_EQ(characters.GetClassFragmentIconByClassId("chev_01"), "");
    EXPECT_EQ(
        characters.GetCharacterSuperSkillIcon("nobody").SuperSkillIconColor, characters.defaultSuperSkillIconColor);
    EXPECT_EQ(gears.GetGearTypeByGearTypeId("Weapon"), GearType::Undefined);
    EXPECT_EQ(gears.GetRarityId(RarityType::Undefined), "Unknown");
    EXPECT_EQ(settings.RewardsSettings().GetChestName("nothing"), "Unknown");
    EXPECT_EQ(dungeons.GetLevelData("stage_1", 6), nullptr);
    EXPECT_EQ(dungeons.GetLevelData("nowhere", 1), nullptr);
    // The indexes just outside both ends, -1 and the count itself, fall back to the first picture.
    for (const int index : {-1, static_cast<int>(ProfileIconsData::GetIconsSprites().size())})
        EXPECT_EQ(ProfileIconsData::GetSprite(index), "avatars/0");
}

TEST_F(TablesTest, RoundEventsPreferAFightersOwnRowForItsSideOnly)
{
    using enum EEventSpawnType;
    const RoundEventSettings& events = characters.GetRoundEvents();
    // Serves as the row for fighters without one of their own; the dragon must get different
    // effects for the same event and side.
    const RoundEventData& shared = events.Get("chev_01", EEffectType::FireDamage, Target);

    EXPECT_EQ(shared.ToString(), "RoundEvent: FireDamage[Text, VFX]");
    EXPECT_NE(events.Get("boss_01_dragon", EEffectType::FireDamage, Target).VFXTemplates, shared.VFXTemplates);
    // Compares addresses: with no row for this side, the lookup returns a reference to DummyConfig
    // itself, not the row of the other side.
    EXPECT_EQ(&events.Get("boss_01_dragon", EEffectType::FireDamage, Self), &events.DummyConfig);
    EXPECT_EQ(events.Get("boss_01_dragon", EEffectType::Heal, Target).Type, EEffectType::Heal);
}

TEST_F(TablesTest, BlessingSettingsSurviveTheWireAndSweepFromBorderToBorder)
{
    Log::SetEnabled(false);
    for (const FighterBlessingItem& item : settings.FightersBlessing().GetItems()) {
        SCOPED_TRACE(item.FighterId());
        // Builds the provider from the item's JSON text alone, so a field lost on the way would
        // show in the checks below.
        const BlessingDataProvider received(FromJsonText<BlessingRawData>(item.ToJSON()));
        const float length = received.Curve().Length();

        EXPECT_TRUE(received.IsPlayable());
        EXPECT_EQ(received.Zones(), item.Zones());
        // Speed and endurance trade against each other: their product is the same scale for each
        // fighter, so doubling one halves the other.
        EXPECT_FLOAT_EQ(received.Speed() * received.Endurance(), settings.FightersBlessing().EnduranceScale());
        // Over its length the curve carries the arrow from one border to the other and back: 0,
        // then 1 at half time, then 0.
        EXPECT_FLOAT_EQ(received.EvaluatePos(0), 0);
        EXPECT_FLOAT_EQ(received.EvaluatePos(length / 2), 1);
        EXPECT_FLOAT_EQ(received.EvaluatePos(length), 0);
    }
}

TEST_F(TablesTest, BlessingItemsCopyWhatIsAskedAndAreListedOnce)
{
    const FighterBlessingItem& knight = *settings.FightersBlessing().Find("chev_01");
    FighterBlessingItem item;
    item.SetFighter("newcomer");
    EXPECT_FLOAT_EQ(item.EvaluatePos(0.5f), 0.5f);

    // With both flags false the endurance still comes across, while the speed stays 1 and the
    // zones stay empty.
    item.Set(knight, false, false);
    EXPECT_EQ(item.Endurance(), knight.Endurance());
    EXPECT_EQ(item.Speed(), 1);
    EXPECT_TRUE(item.Zones().empty());

    FightersBlessing list;
    // The same fighter is added twice on purpose; after Validate one entry must remain.
    list.AddData(item);
    list.AddData(item);
    list.Validate();
    // An assertion and not an expectation, because the lines below dereference the result of Find.
    ASSERT_EQ(list.GetItems().size(), 1u);
    // The item went in with speed 1 and comes out with the knight's, whose endurance it had
    // copied: the list works out the speed anew.
    EXPECT_EQ(list.Find("newcomer")->Speed(), knight.Speed());
    EXPECT_EQ(list.Find("newcomer")->ScaleMoveCount(), 7);
}

TEST(TableRegistry, TheFirstRegistryIsTheInstanceWhileItLives)
{
    // Tables alone do not become the instance; that takes a SkarnSettings.
    const ContentTables unregistered(Assets::ContentFolder());
    EXPECT_EQ(SkarnSettings::Instance(), nullptr);
    {
        const SkarnSettings first;
        // Does not replace the first. Locals are destroyed in reverse order, so the first goes
        // last and leaves no instance behind.
        const SkarnSettings second;
        EXPECT_EQ(SkarnSettings::Instance(), &first);
    }
    EXPECT_EQ(SkarnSettings::Instance(), nullptr);
    // Holds although `unregistered` is still alive: the icons follow the registry and not loose
    // tables.
    EXPECT_FALSE(ProfileIconsData::IsLoaded());
}

TEST(BrokenTable, FailsWithFileRowAndReason)
{
    const struct {
        const char* file;
        // A JSON pointer, which counts from 0, while the messages count rows from 1:
        // "/fighters/1/tier" is reported as row 2. An empty pointer replaces the whole document.
        const char* pointer;
        Json value;
        const char* message;
    } cases[] = {
        {"fighters.json", "/fighters/1/tier", 7, R"(fighters.json, fighters row 2 (chev_02): "tier" is out of range)"},
        {"fighters.json", "/fighters/1/id", "chev_01", R"(row 2 (chev_01): "id" is used by an earlier row)"},
        {"fighters.json", "/fighters/0/class", "cooks", R"((chev_01): "class" names no class)"},
        {"fighters.json", "/fighters/0/blessing", "none", R"((chev_01): "blessing" names no blessing profile)"},
        {"fighters.json", "/fighters/0/damageBase/max", 1, R"((chev_01), damageBase: "max" is out of range)"},
        {"gear.json", "/gear/0/skills/0/type", "Luck", R"((weapon_01_common), skills row 1: "type" is unreadable)"},
        {"classes.json", "/classes/0/color", "bluish", R"(classes row 1 (chevs): "color" is not a colour)"},
        {"dungeons.json", "/stages/0/levels/2/enemies/0", "cook",
            R"(levels row 3: "enemies" names the unknown "cook")"},
        {"avatars.json", "/avatars/3", Json::object(), R"(avatars.json, avatars row 4: "icon" is missing)"},
        {"rewards.json", "", 5, "rewards.json: is not an object"},
    };
    for (const auto& broken : cases) {
        // A fresh copy for each case, deleted at the end of the pass, so that one broken value
        // cannot hide or cause the error of another.
        const QTemporaryDir folder;
        const std::filesystem::path content = folder.path().toStdString();
        std::filesystem::copy(Assets::ContentFolder() / "tables", content / "tables");
        Json table = Json::parse(std::ifstream(content / "tables" / broken.file));
        table[Json::json_pointer(broken.pointer)] = broken.value;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the tables are read.
        std::ofstream(content / "tables" / broken.file) << table;

        // The message is matched in part, so a case may leave out the file name and begin at the
        // row.
        EXPECT_THAT([&] { ContentTables{content}; }, ThrowsMessage<TableError>(HasSubstr(broken.message)));
    }
    EXPECT_THAT([] { ContentTables{"nowhere"}; }, ThrowsMessage<TableError>(HasSubstr("cannot be opened")));
}

} // namespace
} // namespace Skarn
