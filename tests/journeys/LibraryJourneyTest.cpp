/*
 * Plays through the library, the gear inventory and the forge by tapping controls by name, then
 * compares what the client shows with the account kept by the sandbox server. A chain on Play() is
 * a script in time order, so its waits and back presses are part of what is tested. Grants and
 * edits go straight to the server's account. The faults set through sandbox.Faults() are placed
 * just before the tap whose request they are meant to hit.
 */
#include "core/GameManager.h"
#include "engine/Translator.h"
#include "screens/library/collection/LibraryScreen.h"
#include "screens/library/forge/ForgeScreen.h"
#include "screens/library/inventory/InventoryScreen.h"
#include "tests/support/journey/Journey.h"

namespace Skarn {
namespace {

// Tests read both sides, the server's account through ServerAccount() and the client through live
// screen objects, so a change made on only one side shows up.
class LibraryJourney : public Journey {
protected:
    /// Gives the account something to work with, and lets the client hear of it.
    void EnterLibrary()
    {
        LaunchToMenu();
        // The amounts matter to later checks. A reforge takes three equal pieces, so four rare
        // weapons leave one, and three common boosts are just enough for the forge to list them.
        // The valkyrie is counted in the 5/79 of the collection.
        sandbox.Grant("weapon_02_rare", 4);
        sandbox.Grant("boost_01_common", 3);
        sandbox.Grant("valkyrie_05", 1);
        Refresh();
        Play().Tap("libraryButton");
        WaitFor(EScreenType::LibraryScreen);
    }

    // The two taps on applyButton hit different things: the first is on the gear sheet and opens
    // the question, the second answers it.
    void Confirm(const std::string& first) { Play().Tap(first).Tap("applyButton").Tap("applyButton").Wait(0.5f); }
    // Returns a copy, so call it again after each step; an Account kept from before does not
    // follow the server.
    Account ServerAccount() { return sandbox.Accounts().Get(UserId()); }

    /// Opens the gear inventory from the library.
    const InventoryScreen& OpenInventory()
    {
        Play().Tap("equipmentButton").Wait(0.3f);
        // The reference is to the live screen, so tests can hold it and see later changes of tab
        // or content. A screen of another type makes the cast throw.
        return dynamic_cast<InventoryScreen&>(*UIManager::GetScreen(EScreenType::InventoryScreen));
    }

    /// The first piece of the open tab is this one, and is marked new.
    static void ExpectNewFirst(const InventoryScreen& inventory, const std::string& pieceId)
    {
        EXPECT_EQ(inventory.inventoryContent.At(0).GearItemData().Id, pieceId);
        EXPECT_TRUE(inventory.inventoryContent.At(0).iconNewObject.Active()) << pieceId;
    }

    // This is the live panel too, so a value to compare against must be copied out before the step
    // that changes it.
    static CharacterInfoPanel& Page()
    {
        return dynamic_cast<LibraryScreen&>(*UIManager::GetScreen(EScreenType::LibraryScreen)).characterInfoPanel;
    }
};

TEST_F(LibraryJourney, AHeroIsLevelledEquippedAndStrippedThroughItsPage)
{
    EnterLibrary();
    Play().Screenshot("library").Tap("chev_01").Wait(1).Screenshot("hero");
    const std::string firstHealth = Page().stats.health.GetValue();
    const QQuaternion firstTurn = Page().charView.ModelRoot().LocalRotation();
    Play().Drag({330, 350}, {390, 350});
    EXPECT_NE(Page().charView.ModelRoot().LocalRotation(), firstTurn);

    // The second tap comes 0.4 seconds after the first. Its result is left unused, because the
    // level on the server tells: a second request that counted would give 3.
    Play().Tap("levelUpButton").Wait(0.4f).Screenshot("hero-level-up").TryTap("levelUpButton");
    Play().Wait(2);
    EXPECT_EQ(ServerAccount().Heroes.at("chev_01").Level, 2) << "a second tap so soon is ignored";
    EXPECT_NE(Page().stats.health.GetValue(), firstHealth);

    // Taken after the level-up, so that the gear alone accounts for the difference checked below,
    // and stripping has to bring back exactly this value.
    const std::string bareDamage = Page().stats.damage.GetValue();
    // Declared before the subscription, and so destroyed after it, because the handler writes here
    // by reference.
    std::vector<Json> slotsSent;
    const Subscription noteSlots = sandbox.Faults().OnRoomTraffic.Subscribe([&](const auto& traffic) {
        if (traffic.IsFromClient && traffic.Message.Code == EMessageType::BindGear)
            slotsSent.push_back(traffic.Message.Data.value("slot", Json()));
    });
    Play().Tap("weapon/button").Wait(0.1f).Screenshot("gear-list").Tap("weapon_02_rare/button").Screenshot("gear-fit");
    Play().Tap("applyButton").Screenshot("gear-confirm").Tap("applyButton").Wait(1).Screenshot("hero-equipped");
    EXPECT_EQ(ServerAccount().Heroes.at("chev_01").Gear.at(0), "weapon_02_rare");
    // Comparing the whole list also proves that one tap through the question sent exactly one
    // request.
    EXPECT_EQ(slotsSent, std::vector<Json>{"0"}) << "the slot's number as a text, as the protocol says";
    EXPECT_NE(Page().stats.damage.GetValue(), bareDamage);
    ExpectClientAgreesWithServer();

    const int coins = ServerAccount().Coins;
    // The weapon slot is filled now, so the same path strips it, at a price of 150 coins.
    Confirm("weapon/button");
    EXPECT_EQ(ServerAccount().Coins, coins - 150);
    EXPECT_EQ(Page().stats.damage.GetValue(), bareDamage);
    ExpectClientAgreesWithServer();

    Play().Tap("armor/button").PressBack().PressBack().Tap("valkyrie_05").Wait(2).Tap("btnLegendaryView").Wait(1);
    Play().Screenshot("hero-legendary").Tap("levelTipButton").Screenshot("hero-cap").PressBack().PressBack();
    Play().Tap("holdersBtn").Wait(0.1f).Screenshot("holders").Tap("mage_03").Wait(1).Screenshot("hero-locked");
    // This hero is not in the account, so its page can be opened but gives no way to level up.
    EXPECT_FALSE(Play().TryTap("levelUpButton"));
    Play().PressBack().PressBack().PressBack();
    WaitFor(EScreenType::MainMenuScreen);
}

TEST_F(LibraryJourney, ASheetOverAnotherOffersOnlyItsOwnWayToClose)
{
    EnterLibrary();
    Play().Tap("chev_01").Wait(1);
    const auto closeButtons = [this] {
        // Matching the end of the path finds the cross of whichever sheet has one, so a covered
        // sheet that still offered its own would raise the count.
        return std::ranges::count_if(
            Play().Controls(), [](const std::string& path) { return path.ends_with("/closeButton"); });
    };
    // Each step lies over the one before; the question names its way back twice, as a cross and as Cancel.
    const struct {
        std::string tap;
        long expected;
    } steps[] = {
        {"weapon/button", 1},
        {"weapon_02_rare/button", 1},
        {"applyButton", 2},
    };
    for (const auto& [tap, expected] : steps) {
        Play().Tap(tap).Wait(0.3f);
        EXPECT_EQ(closeButtons(), expected) << tap;
    }
    Play().Screenshot("gear-confirm-alone").PressBack().Wait(0.3f);
    EXPECT_EQ(closeButtons(), 1) << "the sheet on top again offers its cross";
    // Closes whatever sheets are left; the limit of three ends the loop even if one refuses to
    // close.
    for (int sheets = 0; sheets < 3 && closeButtons() > 0; ++sheets)
        Play().PressBack().Wait(0.3f);

    Play().Tap("boost/button").Tap("boost_01_common/button").Wait(0.3f).Screenshot("boost-fit-alone");
    EXPECT_EQ(closeButtons(), 1);
}

TEST_F(LibraryJourney, AReforgeThatIsRefusedOrCutChangesNothingAndALaterOneSucceeds)
{
    EnterLibrary();
    const InventoryScreen& inventory = OpenInventory();
    Play().Screenshot("inventory");
    ExpectNewFirst(inventory, "weapon_02_rare");
    // Leaving the tab and coming back is what clears the mark.
    Play().Tap("Armor").Tap("Weapon");
    EXPECT_FALSE(inventory.inventoryContent.At(0).iconNewObject.Active());

    Play().Tap("forgeButton").Wait(0.3f).Screenshot("forge-empty").Tap("gearSlot2/button").Screenshot("forge-picker");
    const auto& forge = dynamic_cast<ForgeScreen&>(*UIManager::GetScreen(EScreenType::ForgeScreen));
    // An assertion, because the lines below index both groups. The first holds two kinds of
    // weapon, the granted rare one and a common one the account starts with.
    ASSERT_EQ(forge.forgeGearRoot.groups.Count(), 2) << "only the kinds with three equal pieces";
    EXPECT_EQ(forge.forgeGearRoot.groups.At(0).pieces.Count(), 2);
    EXPECT_EQ(forge.forgeGearRoot.groups.At(1).title.Text(), Translate("GEAR_KIND_BOOST"));
    Play().Tap("weapon_02_rare/button").Screenshot("forge-filled");

    sandbox.Faults().DropNextRequest(EMessageType::ReforgeGear);
    Play().Tap("reforgeButton");
    // The lost request has to be settled before the coins are edited, or the two failures would
    // run into each other.
    WaitUntilIdle();
    Play().Wait(5);
    // One coin short of the price: 999 is refused here, while 999 + 1 succeeds further down and
    // leaves 0.
    sandbox.Accounts().Edit(UserId(), [](Account& account) { account.Coins = 999; });
    Play().Tap("reforgeButton").Wait(3);
    // One check covers both failed attempts, since either of them spending pieces would have left
    // fewer than four.
    EXPECT_EQ(ServerAccount().Gear.at("weapon_02_rare"), 4);
    EXPECT_FALSE(UIManager::IsPopupShow());
    ExpectClientAgreesWithServer();

    sandbox.Grant("coins", 1);
    // The back key is pressed while the forge is still working. It must neither leave the screen
    // nor swallow the news of the new piece.
    Play().Tap("reforgeButton").Wait(0.7f).Screenshot("forge-working").PressBack().Wait(2);
    EXPECT_TRUE(Play().Reads(Translate("PUP_FORGE_NEW_OBJECT")));
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::ForgeScreen);
    EXPECT_EQ(ServerAccount().Gear.at("weapon_02_rare"), 1);
    EXPECT_EQ(ServerAccount().Gear.at("weapon_02_epic"), 1);
    EXPECT_EQ(ServerAccount().Coins, 0);
    ExpectClientAgreesWithServer();
}

TEST_F(LibraryJourney, TheForgeRecoversFromSilenceAndFromALostAnswer)
{
    EnterLibrary();
    Play().Tap("equipmentButton").Tap("forgeButton").Tap("gearSlot1/button").Tap("weapon_02_rare/button");
    // Here the connection stays up but no answer comes, and the back key is pressed during the
    // wait. The forge must still be on top afterwards, ready for another try.
    sandbox.Faults().IgnoreNextRequest(EMessageType::ReforgeGear);
    Play().Tap("reforgeButton").Wait(1).PressBack();
    WaitUntilIdle();
    Play().Wait(5);
    ASSERT_EQ(UIManager::TopScreenType(), EScreenType::ForgeScreen);

    // The request arrives, and the connection is cut in place of its answer.
    sandbox.Faults().CutConnectionAt(2);
    Play().Tap("reforgeButton");
    WaitUntilIdle();
    Play().Wait(5);
    // The server did the work although its answer was lost, so 4 - 3 = 1. The client has to pick
    // up that result after reconnecting.
    EXPECT_EQ(ServerAccount().Gear.at("weapon_02_rare"), 1);
    ExpectClientAgreesWithServer();
    EXPECT_FALSE(Play().TryTap("reforgeButton")) << "the spent pieces have left the slots";

    // A second reforge with other pieces shows that the forge works again after the cut. The back
    // key then closes the result and not the forge.
    Play().Tap("gearSlot1/button").Tap("weapon_01_common/button").Tap("reforgeButton").Wait(3).PressBack().Wait(0.3f);
    EXPECT_EQ(ServerAccount().Gear.at("weapon_01_rare"), 1);
    EXPECT_FALSE(UIManager::IsPopupShow());
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::ForgeScreen);
}

TEST_F(LibraryJourney, TheRefreshButtonWaitsFiveMinutesAndRedrawsTheCollection)
{
    EnterLibrary();
    EXPECT_TRUE(Play().Reads("5/79"));
    EXPECT_FALSE(Play().TryTap("refreshButton"));
    // No Refresh() follows this grant, so the count can reach 6 only through the button.
    sandbox.Grant("mage_03", 1);
    // Two seconds past the 300 of the full wait. The tap starts the wait over, which is why the
    // button is closed again below.
    Play().Wait(302).Tap("refreshButton").Wait(1);
    EXPECT_TRUE(Play().Reads("6/79"));
    EXPECT_FALSE(Play().TryTap("refreshButton"));
}

TEST_F(LibraryJourney, AnOpenInventoryRedrawsItsTabOnARefresh)
{
    EnterLibrary();
    const InventoryScreen& inventory = OpenInventory();
    Play().Tap("Boost");
    ExpectNewFirst(inventory, "boost_01_common");

    sandbox.Grant("boost_01_legendary", 2);
    Refresh();
    EXPECT_TRUE(inventory.panelButtons.At(3).Selected()) << "the open tab stays open";
    EXPECT_EQ(inventory.inventoryContent.At(0).GearItemData().Id, "boost_01_legendary") << "the rarest first";
    EXPECT_EQ(inventory.inventoryContent.At(0).GearItemData().Available(), 2);
    // The common boost has moved from first to second place, and its mark must move with it.
    EXPECT_TRUE(inventory.inventoryContent.At(1).iconNewObject.Active()) << "a mark seen stays until the tab changes";
}

TEST_F(LibraryJourney, TheBannerAndTheStarterKitLeadIntoTheLibrary)
{
    LaunchToMenu();
    UIManager::ShowPanel(EPanelType::Banner);
    Play().Wait(0.3f).Screenshot("banner").Tap("showButton");
    WaitFor(EScreenType::LibraryScreen);

    GameManager::Instance()->SetHasStarterPack(true);
    // The condition acts as well as asks: while no popup is up, each check presses back once and
    // yields false. As soon as one shows, the left side is true and no further back press can
    // close it.
    Require("the starter kit", [&] { return UIManager::IsPopupShow() || (Play().PressBack().Wait(0.3f), false); });
    Play().Screenshot("starter-kit").Tap("viewButton");
    WaitFor(EScreenType::InventoryScreen);

    Play().Tap("weapon_01_common/button").Wait(0.3f).PressBack().Wait(0.3f);
    EXPECT_FALSE(UIManager::IsPopupShow());
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::InventoryScreen);
    // The inventory was opened from the starter kit, so one back press leads to the main menu and
    // not to the library.
    Play().PressBack();
    WaitFor(EScreenType::MainMenuScreen);
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow) << "or every duel is declined as busy";
}

} // namespace
} // namespace Skarn
