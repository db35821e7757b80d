/*
 * Pages through the tutorials as a player would, checks the hero panel for every hero in the
 * table, and tests how skill numbers become text. The Tutorials fixture drives the shared views,
 * while the SkillParameter tests call the formatting functions directly with made-up ranges.
 */
#include "data/tables/SkarnSettings.h"
#include "screens/shared/SharedViews.h"
#include "screens/shared/heroes/HeroSkillText.h"
#include "screens/shared/tutorials/TutorialPreviewScreen.h"
#include "screens/shared/tutorials/TutorialScreen.h"
#include "tests/support/UiTest.h"

namespace Skarn {
namespace {

class Tutorials : public UiTest {
protected:
    Tutorials() { RegisterSharedViews(ui); }

    SkarnSettings tables;
};

TEST_F(Tutorials, EveryTutorialInUseCanBePagedThroughToItsLastButton)
{
    using enum ETutorialScreenType;
    int closes = 0;
    ui.SetOnTutorialCloseCallback([&] { ++closes; });
    const auto& screen = dynamic_cast<TutorialScreen&>(*ui.TutorialScreen());

    for (const auto tutorial :
        {CharacterInfo, Equip, Forge, ChooseDungeon, ChooseDungeonHeroes, InGame, MenuProfileScreen, MenuDuel, Scan}) {
        ui.TutorialShow(tutorial);
        int page = 0;
        // The page is counted before the tap, and the loop ends when the right button can no
        // longer be tapped. So page ends up as the number of pages, which must match the dots.
        do {
            player.Wait(0.6f).Screenshot(fmt::format("tutorial-{}-{}", int(tutorial), ++page));
            // A text with this beginning would be the key itself and not its translation.
            EXPECT_FALSE(screen.pageText.Text().starts_with("TUTORIAL_"));
            EXPECT_EQ(screen.leftButton.Interactable(), page > 1);
        } while (player.TryTap("rightButton"));

        EXPECT_EQ(page, screen.pageDotsList.Count());
        EXPECT_TRUE(player.Reads(Translate(tutorial == InGame ? "SCR_TUTORIAL_PLAY" : "SCR_TUTORIAL_CLOSE")));
        player.Tap("playButton");
    }
    EXPECT_EQ(closes, 9);
}

TEST_F(Tutorials, OneWithoutPagesClosesByItself)
{
    bool isClosed = false;
    ui.TutorialShow(ETutorialScreenType::Training);
    // Set after the tutorial is shown and still called, so the closing must not happen inside
    // TutorialShow().
    ui.SetOnTutorialCloseCallback([&] { isClosed = true; });
    player.Wait(0.1f);

    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(ui.IsTutorialShow());
}

TEST_F(Tutorials, EveryHerosPanelHasAllItsValuesFilledIn)
{
    ui.TutorialPreviewShow("mage_01", false);
    // The second call takes over the panel from the first hero.
    ui.TutorialPreviewShow("chev_01", true);
    player.Wait(0.3f).Screenshot("tutorial-hero");
    auto& panel = dynamic_cast<TutorialPreviewScreen&>(*ui.TutorialPreviewScreen());
    EXPECT_EQ(panel.CurrentCharId(), "chev_01");

    for (const auto& hero : tables.CharactersSettings().characters) {
        panel.Init(hero.id, true);
        // A brace would be a place left unfilled, and an underscore a key left untranslated.
        EXPECT_EQ(panel.contentText.Text().find_first_of("{_"), std::string::npos) << hero.id;
    }
    player.Tap("exitButton");
    EXPECT_EQ(panel.CurrentCharId(), "");
}

TEST(SkillParameter, IsANumberAPercentageOrARange)
{
    // Equal ends give one number and different ends a range. The flag set to false turns a
    // fraction into a percentage, and the sign is dropped, so -2.5 reads "2.5".
    const std::pair<MinMaxMeta, const char*> cases[] = {{{5, 5, true}, "5"}, {{0.15f, 0.15f, false}, "15%"},
        {{0.1f, 0.3f, false}, "10% - 30%"}, {{-2.5f, -2.5f, true}, "2.5"}};
    for (const auto& [range, text] : cases)
        EXPECT_EQ(TutorialPreviewScreen::GetSkillParameter(range), text);
}

TEST(SkillParameter, ATextTakesRegularThenBoostedValuesAndSurvivesSparePlaces)
{
    std::vector<SkillBaseInfo> skills(3);
    const auto fill = [&](std::size_t index, bool upgrade, MinMaxMeta regular, MinMaxMeta boosted) {
        skills[index].Upgrade = upgrade;
        skills[index].RegularValue = regular;
        skills[index].BoostedValue = boosted;
    };
    // Skill 1 is no upgrade, so its nines are skipped. The regular values of skills 0 and 2 fill
    // places 0 and 1, their boosted values 2 and 3, and place 4 stays as written. The range from
    // -0.3 to -0.1 loses its signs and is put in rising order.
    fill(0, true, {-0.3f, -0.1f, false}, {0.2f, 0.2f, false});
    fill(1, false, {9, 9, true}, {9, 9, true});
    fill(2, true, {3, 5, true}, {7, 7, true});
    EXPECT_EQ(FillSkillText("{0}|{1}|{2}|{3}|{4}", skills), "10% - 30%|3 - 5|20%|7|{4}");
}

} // namespace
} // namespace Skarn
