/*
 * Covers choosing a team before a dungeon and the popups that list heroes during play.
 * HeroSelection offers priced heroes on a screen and compares the team, the tokens left and the
 * combat power after taps. TeamPopups feeds a small set of owned fighters to the team popup and
 * collects the ids reported by its callback in chosen. Both rely on the back key handling of
 * HudTest.
 */
#include "screens/hud/BattleHUD.h"
#include "screens/hud/preview/SelectCharacterPopup.h"
#include "screens/meta/selection/HeroSelectionScreen.h"
#include "screens/meta/team/YourTeamPopup.h"
#include "screens/shared/SharedViews.h"
#include "tests/screens/HudTest.h"

#include <gmock/gmock.h>

namespace Skarn {

namespace {

using testing::ElementsAre;

class HeroSelection : public HudTest {
protected:
    HeroSelection()
    {
        ui.AddScreen<HeroSelectionScreen>(EScreenType::HeroSelectionScreen);
        screen = dynamic_cast<HeroSelectionScreen*>(UIManager::ShowScreen(EScreenType::HeroSelectionScreen));
        // The prices 2, 1, 4 and 1 drive the budget sums in the tests. Power is 100 times the
        // price, so the power total can be checked against the tokens spent.
        for (const auto& [id, price] : {std::pair{"chev_01", 2}, {"elf_01", 1}, {"orc_01", 4}, {"mage_01", 1}})
            heroes.push_back({id, tables.CharactersSettings().GetCharacterIcon(id), price, 1, 100 * price});
    }

    DetailHeroSlot& Offered(int index) const { return screen->heroSlotsPanel.detailHeroSlots.At(index); }
    int Tokens() const { return screen->tokenCounter.GetValue(); }
    int Power() const { return screen->selectedHeroesPanel.combatPowerCounter.GetValue(); }

    HeroSelectionScreen* screen;
    std::vector<HeroData> heroes;
};

TEST_F(HeroSelection, TheBudgetLimitsTheTeamAndComesBackWithADroppedHero)
{
    screen->Offer({.TokensCount = 5, .PoolSize = 3}, heroes);
    // An empty team cannot start.
    EXPECT_FALSE(player.Wait(0.3f).TryTap("startButton"));

    // chev_01 costs 2 of the 5 tokens, so orc_01 at 4 is refused with 3 left and shows a deficit
    // of 1.
    player.Tap("chev_01").Tap("orc_01").Wait(1).Screenshot("selection");
    EXPECT_THAT(screen->GetSelectedHeroes(), ElementsAre("chev_01"));
    EXPECT_TRUE(Offered(2).IsLocked());
    EXPECT_EQ(Offered(2).deficitTokenCounter.GetValue(), 1);

    // elf_01 takes place 1 and leaves 2 tokens. Emptying place 0 returns the 2 paid for chev_01,
    // and the 4 now at hand pay exactly for orc_01, which moves into the free place. The power is
    // then 400 + 100.
    player.Tap("elf_01").Tap("teamSlot0").Tap("orc_01");
    EXPECT_THAT(screen->GetSelectedHeroes(), ElementsAre("orc_01", "elf_01"))
        << "by place, not by the order of choosing";
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(Power(), 500);
    EXPECT_FALSE(Offered(0).IsSelected());

    // A new offer starts afresh, with no team and the whole budget.
    screen->Offer({.TokensCount = 5, .PoolSize = 3}, heroes);
    EXPECT_EQ(Tokens(), 5);
    EXPECT_EQ(Power(), 0);
}

TEST_F(HeroSelection, AFullTeamTakesNobodyUntilSomeoneLeaves)
{
    screen->Offer({.TokensCount = 20, .PoolSize = 2}, heroes);
    // mage_01 is affordable but finds no place, so only 2 + 1 of the 20 tokens are spent.
    player.Tap("chev_01").Tap("elf_01").Tap("mage_01");
    EXPECT_THAT(screen->GetSelectedHeroes(), ElementsAre("chev_01", "elf_01"));
    EXPECT_EQ(Tokens(), 17);

    // Tapping a chosen hero again drops it. Its place is marked as the next to fill, and mage_01
    // lands there and not behind elf_01.
    player.Tap("chev_01");
    EXPECT_TRUE(screen->selectedHeroesPanel.defaultHeroSlots.At(0).IsNextVFX());
    player.Tap("mage_01");
    EXPECT_THAT(screen->GetSelectedHeroes(), ElementsAre("mage_01", "elf_01"));
}

TEST_F(HeroSelection, TheBackKeyAsksToLeaveAndASecondOneKeepsTheTeam)
{
    screen->Offer({.TokensCount = 5, .PoolSize = 3}, heroes);
    player.Tap("chev_01").PressBack().Wait(0.3f);
    EXPECT_TRUE(player.Reads(Translate("PUP_EXIT_DUNGEON")));
    // The second press answers the question by closing it, and the screen with its team stays.
    player.PressBack().Wait(0.3f);
    EXPECT_FALSE(UIManager::IsPopupShow()) << "the question closes, and is not asked again";
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::HeroSelectionScreen);
    EXPECT_THAT(screen->GetSelectedHeroes(), ElementsAre("chev_01"));
}

TEST_F(HeroSelection, TheLastHeroOfAWholeCollectionCanBeReached)
{
    heroes.clear();
    // Offers every hero in the table, so that the last one is far down the list and the tap has to
    // get to it.
    for (const CharacterModelInfo& hero : tables.CharactersSettings().characters)
        heroes.push_back({hero.id, hero.charIcon, hero.tokenPrice, 10, 999});
    screen->Offer({.TokensCount = 20, .PoolSize = 3}, heroes);
    player.Tap("chev_02").Wait(1).Screenshot("selection-many").Tap(heroes.back().Id);
    EXPECT_THAT(screen->GetSelectedHeroes(), ElementsAre("chev_02", heroes.back().Id));
}

class TeamPopups : public HudTest {
protected:
    TeamPopups()
    {
        RegisterSharedViews(ui);
        ui.AddHud<BattleHUD>({EGameMode::Single});
        ui.GamePlayHUDShow();

        for (const char* id : {"chev_01", "elf_01", "orc_01"})
            owned.Fighters[id].FighterId = id;
        // Only the weapon should count as busy: the armor entry names no piece, and the keys 7 and
        // -1 lie outside the slots.
        owned.Fighters["chev_01"].Gear.GearSlots = {{1, {"armor", 1}}, {0, {"weapon", 0, "weapon_01_rare"}},
            {7, {"boost", 7, "boost_01_common"}}, {-1, {"boost", -1, "boost_01_common"}}};
    }

    void ShowTeam(bool isInfo)
    {
        // "stranger" is not among the owned fighters and gets no item, so four entries give three.
        // The flag tells whether the fighter is alive.
        UIManager::ShowYourTeamPopup({{"chev_01", true}, {"elf_01", false}, {"stranger", true}, {"orc_01", true}},
            isInfo, [this](const TeamPoolFighter& fighter) { chosen.push_back(fighter.CharId); });
        player.Wait(0.3f);
    }

    FightersData<> owned;
    std::vector<std::string> chosen;
    // The popup asks for the fighters through a callback, so it also sees those the constructor's
    // body adds after the popup is made.
    YourTeamPopup& team = ui.AddPopup<YourTeamPopup>(EPopupType::YourTeamPopup, [this] { return owned; });
};

TEST_F(TeamPopups, ThePickerReportsOnlyTheLivingAndCannotBeDismissed)
{
    ShowTeam(false);
    // Showing the popup twice must replace the items and not add three more.
    ShowTeam(false);
    player.Screenshot("team-picker");
    EXPECT_EQ(team.heroItems.Count(), 3);
    EXPECT_FALSE(player.TryTap("elf_01/button"));
    player.Tap("orc_01/button");
    EXPECT_THAT(chosen, ElementsAre("orc_01"));

    // The back key and the exit button both raise a question. It is dismissed once by its second
    // button and once by the back key, and the picker outlasts both.
    player.PressBack().Tap("TwoButtonsPopup/secondButton").Tap("exitButton").PressBack().Wait(0.3f);
    EXPECT_TRUE(team.IsShowed());
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::TwoButtonsPopup));
}

TEST_F(TeamPopups, TheListShowsTheGearAndClosesOnTheBackKey)
{
    ShowTeam(true);
    player.Screenshot("team-list");
    // With isInfo set the list is for reading, so even a living hero cannot be picked.
    EXPECT_FALSE(player.TryTap("orc_01/button"));
    EXPECT_EQ(std::ranges::count_if(team.heroItems.At(0).gearSlots.Items(), &GearSlot::IsBusy), 1);

    player.Tap("weapon_01_rare/button").Wait(0.3f);
    EXPECT_TRUE(player.Reads(tables.GearsSettings().GetGearNameInfo("weapon_01_rare")));
    // The first press closes the gear description on top, the second the team list, which also
    // drops its items.
    player.PressBack().Wait(0.3f).PressBack().Wait(0.3f);
    EXPECT_FALSE(UIManager::IsPopupShow());
    EXPECT_TRUE(team.heroItems.IsEmpty());
}

TEST_F(TeamPopups, TheListOfAllHeroesReportsTheSelectedOneAndForgetsIt)
{
    auto& popup = ui.AddPopup<SelectCharacterPopup>(EPopupType::SelectCharacterPopup);
    popup.OnSelectCharacter = [this](const std::string& id) { chosen.push_back(id); };
    popup.Show();
    // The second tap replaces the first choice, so a single id is reported.
    player.Tap("orc_01").Tap("chev_02").Wait(0.3f).Screenshot("all-heroes").Tap("selectButton");
    EXPECT_THAT(chosen, ElementsAre("chev_02"));

    popup.Show();
    EXPECT_FALSE(player.TryTap("selectButton"));
    // One item a hero after two shows, so the list was not filled twice.
    EXPECT_EQ(popup.selectCharItems.Count(), std::ssize(tables.CharactersSettings().characters));
}

} // namespace

} // namespace Skarn
