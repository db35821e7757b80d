/*
 * Drives floating combat texts from the effect that triggers them to the label that flies off,
 * plus the two tables that style them. The fixture loads the translations and puts its fighters on
 * opposing teams; Show then sends an effect through the static manager and returns the newest
 * entry of the spawned list. Timing tests step simulated seconds to watch queueing, hiding and
 * reuse of pooled items. Style tests compare addresses as well as values, because lookups hand out
 * references to shared rows.
 */
#include "engine/Translator.h"
#include "tests/presentation/TableTest.h"

namespace Skarn {
namespace {

using enum EEffectType;

class FloatingText : public TableTest {
protected:
    FloatingText()
    {
        Translator::Current().LoadFolder(Assets::ContentFolder() / "texts");
        mine.SetPlayerTeam(EPlayerTeam::TeamA);
        theirs.SetPlayerTeam(EPlayerTeam::TeamB);
        StepFrames();
    }

    const FloatingDamage& Show(EEffectType type, float value, std::optional<std::string> format = {})
    {
        FloatingDamageManager::ShowDamage(type, &mine, &theirs, value, 2.5f, format);
        return *texts.SpawnedItems().back();
    }
};

TEST_F(FloatingText, WordsEachKind)
{
    EXPECT_EQ(Show(Damage, 12).text, "-12");
    EXPECT_EQ(Show(Heal, 7.4f).text, "+7");
    EXPECT_EQ(Show(Crit, 30).text, "Critical!\n-30");
    // A crit of zero has to look like a plain hit of zero, not like a crit.
    EXPECT_EQ(Show(Crit, 0).style, Show(Damage, 0).style);
    EXPECT_EQ(Show(Reflect, 0).text, "");
    // A blank format prints the bare value, without the minus sign that Damage gets by default.
    EXPECT_EQ(Show(Damage, 3, " ").text, "3");
    // The raw string passes its escapes on undecoded, so the text code itself must turn them into
    // ×, a line break and one backslash. {0} takes the value 3 and {1} the fixed 2.5 from Show.
    EXPECT_EQ(Show(Damage, 3, R"(\u00d7{1}\n{0}\\)").text, "×2.5\n3\\");
}

TEST_F(FloatingText, EveryKindHasATranslatedStyleAndAFighterMayOverrideIt)
{
    const FloatTextSettings settings = FloatTextSettings::Defaults();
    for (const EEffectType type : EnumHelpers::Values<EEffectType>()) {
        EXPECT_EQ(settings.defaults.Data().contains(type), type != Unknown) << EnumHelpers::ToString(type);
        // An underscore would point to a raw translation key and a brace to an unfilled
        // placeholder. Unknown is shown here too, although it has no style of its own.
        EXPECT_EQ(Show(type, 1).text.find_first_of("_{"), std::string::npos) << EnumHelpers::ToString(type);
    }
    EXPECT_NE(settings.GetData("boss_01_dragon", Damage).textColor, settings.GetData("orc_01", Damage).textColor);
    // The dragon overrides Damage but not Heal, so both lookups must return the same shared row,
    // not an equal copy.
    EXPECT_EQ(&settings.GetData("boss_01_dragon", Heal), &settings.GetData("orc_01", Heal));
}

// At 0.18 s the first text still waits, at 0.38 s only the first has moved, at 0.78 s one item is
// left and at 0.98 s none. The references stay usable after that because finished items go back to
// the pool.
TEST_F(FloatingText, TextsOfOneFrameStartOneAfterAnother)
{
    const GameObject& first = Show(Damage, 1).Object();
    const GameObject& second = Show(Damage, 2).Object();
    const float start = first.Position().y();
    StepSeconds(0.18f);
    EXPECT_EQ(first.Position().y(), start);
    StepSeconds(0.2f);
    EXPECT_GT(first.Position().y(), start);
    EXPECT_EQ(second.Position().y(), start);
    StepSeconds(0.4f);
    EXPECT_EQ(texts.SpawnedItems().size(), 1u);
    StepSeconds(0.2f);
    EXPECT_TRUE(texts.SpawnedItems().empty());

    // The chain has relaxed, and the item that came back last is used first.
    EXPECT_EQ(&Show(Damage, 3).Object(), &second);
    // Queued behind another text, this item had not moved after 0.38 s; with nothing ahead of it,
    // 0.25 s is enough.
    StepSeconds(0.25f);
    EXPECT_GT(second.Position().y(), start);
}

TEST_F(FloatingText, PoolGrowsOnDemandAndClearingATeamStopsOnlyItsTexts)
{
    for (int i = 0; i < 10; ++i)
        Show(Damage, 1);
    FloatingDamageManager::ShowDamage(Heal, EPlayerTeam::TeamA, 5, 5);
    EXPECT_EQ(texts.Object().Children().size(), 15u);

    // Clearing this fighter removes its ten damage texts and leaves the heal of TeamA. A text sent
    // to the emptied team afterwards spawns nothing, so one item remains.
    theirs.Clear();
    FloatingDamageManager::ShowDamage(Heal, EPlayerTeam::TeamB, 5, 5);
    ASSERT_EQ(texts.SpawnedItems().size(), 1u);
    EXPECT_EQ(texts.SpawnedItems()[0]->text, "+5");
}

TEST_F(FloatingText, DespawnedTextsAreHiddenButStayInUseUntilTheirFlightEnds)
{
    const FloatingDamage& hidden = Show(Damage, 1);
    texts.DespawnAllItems();
    StepSeconds(0.3f);
    EXPECT_FALSE(hidden.Object().IsActiveSelf());
    // The hidden item still counts as spawned, so the pool must hand out another one instead of
    // restarting it in mid-flight.
    EXPECT_NE(&Show(Damage, 2), &hidden);
    StepSeconds(1);
    EXPECT_TRUE(texts.SpawnedItems().empty());
}

TEST(FloatTextStyles, EditingNeverReplacesAStyleOrItsFont)
{
    FloatTextSettings settings;
    FloatTextDataContainer& own = settings.overrides["orc_01"];
    settings.defaults.AddData(Heal, {.font = "Common"});
    own.AddData(Heal, {.font = "First"});
    own.AddData(Heal, {.font = "Second"});
    // Neither the second AddData for the same kind nor SetFont touches a font already set. The
    // removals below then expose the next level of the lookup: override, defaults,
    // defaultSettings.
    own.SetFont("Default");
    EXPECT_EQ(settings.GetData("orc_01", Heal).font, "First");
    own.RemoveData(Heal);
    EXPECT_EQ(settings.GetData("orc_01", Heal).font, "Common");
    settings.defaults.RemoveAllData();
    EXPECT_EQ(&settings.GetData("orc_01", Heal), &settings.defaultSettings);
}

TEST_F(FloatingText, TheOlderTableIsLoadedOnceAndStylesAText)
{
    const auto& shipped = FloatingDamageSettings::Instance().Get("orc_01").enemy;
    FloatingDamageSettings::SetInstance({});
    // Equal addresses show that orc_01 falls back to the default row, and that handing in an empty
    // table leaves the loaded one in place.
    EXPECT_EQ(&FloatingDamageSettings::Instance().defaultSettings.enemy, &shipped);

    std::string logged;
    const Subscription listening = Log::OnMessage().Subscribe([&](Log::ELevel, const std::string& m) { logged = m; });
    auto& item = Spawn<FloatingDamage>();
    item.style.font = "Own";
    item.UpdateParams(shipped.crit);
    EXPECT_EQ(item.style, (TextStyle{"Own", QColor("#ffd84d"), QColor("#a3200f"), QColor("#120d1f")}));
    EXPECT_EQ(logged, "Set <color=#120D1FFF>underlay</color> color");
    item.UpdateParams(shipped.damage);
    // The row for plain damage must clear the crit's outline, or it would linger on a reused item.
    EXPECT_EQ(item.style.outlineColor.alpha(), 0);

    const auto table =
        FromJsonText<FloatingDamageSettings>(R"({"settings": [{"id": "elf"}, {"id": "orc"}, {"id": "orc"}]})");
    // With a duplicate id the first row wins, here index 1 and not 2.
    EXPECT_EQ(&table.Get("orc"), &table.settings[1]);
}

} // namespace
} // namespace Skarn
