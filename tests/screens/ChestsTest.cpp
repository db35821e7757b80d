/*
 * Plays the chest popups through simulated taps, swipes, waits and back keys, and checks the
 * rewards a player would read. Open() fills and shows a debriefing popup, Swipe() drags across it,
 * and Rewards() turns the reward popup's tiles into strings to compare. The counter ends goes up
 * when the debriefing popup reports its end, so a test can tell one end from two.
 */
#include "data/tables/SkarnSettings.h"
#include "screens/shared/SharedViews.h"
#include "screens/shared/gear/GearInfoPopUp.h"
#include "screens/shared/rewards/ChestRewardPopup.h"
#include "screens/shared/rewards/OpenChestPopups.h"
#include "tests/support/UiTest.h"

namespace Skarn {
namespace {

class Chests : public UiTest {
protected:
    Chests() { RegisterSharedViews(ui); }

    void Open(const std::vector<BattleChestData>& chests)
    {
        auto& popup = *UIManager::GetPopup<OpenChestDebriefingPopup>(EPopupType::OpenChestDebriefingPopup);
        popup.Init(chests);
        popup.SetOnHideBtnClickAction([this] { ++ends; });
        popup.Show();
        player.Wait(0.5f);
    }

    void Swipe(float distance) { player.Drag({600, 300}, {600 + distance, 300}); }
    static bool IsRewardUp() { return UIManager::IsPopupShow(EPopupType::ChestRewardPopup); }

    // Gives the tiles in popup order as object name, colon and amount text. A tile with an empty
    // amount ends in the colon.
    static std::vector<std::string> Rewards()
    {
        std::vector<std::string> tiles;
        for (const BaseReward* tile :
            UIManager::GetPopup<ChestRewardPopup>(EPopupType::ChestRewardPopup)->rewards.Items())
            tiles.push_back(tile->objectName().toStdString() + ":" + tile->amountText.Text());
        return tiles;
    }

    SkarnSettings tables;
    // Must stay below tables, which it reads while the fixture is being built.
    const std::string classId = tables.CharactersSettings().classFragments.front().ClassId;
    int ends = 0;
};

using Tiles = std::vector<std::string>;

TEST_F(Chests, ALongEnoughSwipeOpensTheChosenChestAfterItsAnimation)
{
    // The coins 1, 2 and 3 differ, so each reward tells which chest it came from.
    Open({{"CommonChest", 0, 1},
        {"EpicChest", 7, 2, {{classId, 4}}, {{"weapon_01_rare", "2"}, {"armor_01_epic", "many"}}},
        {"CommonChest", 0, 3}});
    EXPECT_TRUE(player.Reads("X 2"));
    player.Tap("EpicChest/button").Wait(1).Screenshot("chest-waiting");
    // 99 falls just short of opening the chest and 100 is enough.
    Swipe(99);
    EXPECT_TRUE(player.Sees("openAllButton"));

    Swipe(100);
    // A second swipe during the animation must not use up another chest: the rewards of 1 and 3
    // coins still have to come below.
    Swipe(200);
    player.Wait(1).Screenshot("chest-opening").Wait(1.5f);
    EXPECT_FALSE(IsRewardUp());
    player.Wait(1.5f).Screenshot("chest-reward");
    // The amount "many" is not a number, so its tile has no amount text.
    EXPECT_EQ(Rewards(), (Tiles{"xp:X 7", "weapon_01_rare:X 2", "armor_01_epic:", "coins:X 2", classId + ":X 4"}));

    for (const char* coins : {"coins:X 1", "coins:X 3"}) {
        player.Tap("closeBtn").Wait(0.3f);
        // Swiping left opens a chest too.
        Swipe(-150);
        ASSERT_TRUE(player.WaitUntil(IsRewardUp));
        EXPECT_EQ(Rewards(), Tiles{coins});
    }
    player.Tap("closeBtn");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(UIManager::IsPopupShow());
}

TEST_F(Chests, OpenAllGoesOnAlsoWhenTheBackKeyClosesAReward)
{
    Open({{"CommonChest", 0, 1}, {"NoSuchChest", 0, 2}, {"CommonChest", 0, 3}});
    player.Tap("openAllButton");
    // Both chests of the first kind come before the unknown one, which still pays its 2 coins.
    for (const char* coins : {"coins:X 1", "coins:X 3", "coins:X 2"}) {
        player.Wait(0.1f);
        EXPECT_EQ(Rewards(), Tiles{coins});
        ui.OnBackButtonClick();
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(Chests, NoRewardFollowsAPlayerWhoHasLeft)
{
    Open({{"CommonChest", 0, 1}, {"CommonChest", 0, 2}});
    Swipe(150);
    UIManager::GetPopup(EPopupType::OpenChestDebriefingPopup)->OnBackButtonClick();
    Open({{"RareChest", 0, 1}, {"RareChest", 0, 2}});
    // Long enough for the opening begun by the swipe to have shown its reward, had leaving not
    // cancelled it.
    player.Wait(4);
    EXPECT_FALSE(IsRewardUp());

    player.Tap("openAllButton");
    UIManager::HideAllPopups();
    player.Wait(1);
    EXPECT_FALSE(UIManager::IsPopupShow());
    // One end for each of the two Open() calls.
    EXPECT_EQ(ends, 2);
}

TEST_F(Chests, ACardsChestListsNoHeroesAndNoNegativeCoins)
{
    auto& popup = *UIManager::GetPopup<OpenChestPopup>(EPopupType::OpenChestPopup);
    // Neither the -5 coins nor the hero entry chev_01 may produce a tile.
    popup.Init({ChestData{"RareChest", {-5}, {{classId, 3}}, {{"chev_01", 1}}, {{"weapon_01_rare", 1}}}});
    popup.Show();
    player.Tap("openAllButton");
    EXPECT_EQ(Rewards(), (Tiles{"weapon_01_rare:X 1", classId + ":X 3"}));
}

TEST_F(Chests, TheGearPopupDescribesAPieceAndTakesTheBackKey)
{
    GearInfoPopUp::Open(GearItemData::Of("weapon_01_epic"));
    player.Wait(0.3f).Screenshot("gear-info");
    EXPECT_TRUE(player.Reads(Translate("WEAPON_01_EPIC_DESCRIPTION")));
    ui.OnBackButtonClick();
    EXPECT_FALSE(UIManager::IsPopupShow());
}

} // namespace
} // namespace Skarn
