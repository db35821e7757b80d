/*
 * Shows cards, codes and a flyer to the game's camera and checks what scanning, battles and the
 * preview make of them. Each test launches the game itself, puts a picture or a code before the
 * camera, and watches until the expected popup, fighters or round appears. Scans are also followed
 * to the server, whose account must hold the reward and whose answers can be dropped or rewritten
 * on the way. A popup is normally closed before the next card, so that an old one is not taken for
 * the new.
 */
#include "ar/flyer/FlyerPreviewController.h"
#include "battle/PlayView.h"
#include "core/save/GameData.h"
#include "engine/Assets.h"
#include "engine/Translator.h"
#include "presentation/fighters/CharacterModel.h"
#include "screens/shared/rewards/OpenChestPopups.h"
#include "tests/support/journey/CameraJourney.h"

namespace Skarn {
namespace {

/// The game learns of cards through the camera's picture alone.
using CardJourney = CameraJourney;

TEST_F(CardJourney, ScannedBacksBringAHeroFragmentsAndAChest)
{
    LaunchToMenu();
    Play().Tap("scanButton").Wait(1).Screenshot("scan");

    LayOnTable("back_chev_04");
    WatchFor(EPopupType::NewHeroPopup);
    EXPECT_TRUE(Play().Screenshot("scan-new-hero").Reads(Translate("CHEV_04_NAME")));
    // The popup alone would only prove what the client shows; the hero must also be in the
    // server's account.
    EXPECT_TRUE(sandbox.Accounts().Get(UserId()).Heroes.contains("chev_04"));
    Play().Tap("closeButton");

    LayOnTable("back_orc_01");
    WatchFor(EPopupType::LevelUpHeroPopup);
    Play().Screenshot("scan-fragments").Tap("closeButton");

    LayOnTable("back_boost_01");
    WatchFor(EPopupType::OpenChestPopup);
    Play().Tap("openAllButton").Tap("closeBtn").Tap("ScanHUD/exitButton").Tap("firstButton");
    WaitFor(EScreenType::MainMenuScreen);
}

TEST_F(CardJourney, EveryFailedScanSaysWhyAndScanningGoesOn)
{
    LaunchToMenu();
    Play().Tap("scanButton");
    // Shows a code, expects the given message in a popup and closes it. Closing matters, since the
    // next call waits for a popup of the same type.
    const auto expectRefusal = [&](const std::string& code, const std::string& term) {
        HoldUpCode(code);
        WatchFor(EPopupType::OneButtonPopup);
        EXPECT_TRUE(Play().Reads(Translate(term))) << term;
        EXPECT_FALSE(UIManager::IsWaitingScreenShow());
        Play().Tap("OneButtonPopup/button");
    };

    expectRefusal("a shopping list", "PUP_SCAN_QR_NOT_FOUND_ERROR_TEXT");
    // The server leaves this activation unanswered, so the player is told of a server error. The
    // card is nevertheless used up: the same code shown again is refused as already activated.
    sandbox.Faults().IgnoreNextRequest(EMessageType::ActivateCard);
    expectRefusal("SKARN-002-0001", "PUP_SCAN_SERVER_ERROR_TEXT");
    expectRefusal("SKARN-002-0001", "PUP_SCAN_QR_ACTIVATED_ERROR_TEXT");

    // A good card after three refusals shows that the scanner is still working.
    LayOnTable("back_valkyrie_05");
    WatchFor(EPopupType::NewHeroPopup);
}

TEST_F(CardJourney, ChestsKeyedByKindAreShownAndAnUnreadableRewardIsToldNotShownEmpty)
{
    LaunchToMenu();
    Play().Tap("scanButton");
    // The form of a battle's reward: chests by their kind, each without an id of its own.
    std::optional<Json> sentChests;
    // Rewrites card answers just before they are sent. Other messages, and answers without chests,
    // pass untouched; once sentChests is set it replaces the chests whole, otherwise they are
    // keyed by kind.
    const Subscription rewriting = sandbox.Faults().OnSending.Subscribe([&](IncomingMessageData& message) {
        if (message.Code != EMessageType::ActivateCard || !message.Data.contains("chests"))
            return;
        if (sentChests) {
            message.Data["chests"] = *sentChests;
            return;
        }
        // A list with one chest whose chest_id is CommonChest becomes an object with the key
        // CommonChest, holding the same chest with an empty chest_id. Two chests of one kind would
        // share a key, and the later would replace the earlier.
        Json byKind = Json::object();
        for (Json chest : message.Data["chests"]) {
            const std::string kind = chest["chest_id"];
            chest["chest_id"] = "";
            byKind[kind] = chest;
        }
        // Assigned only after the loop, which is still reading the old list until then.
        message.Data["chests"] = byKind;
    });

    HoldUpCode("SKARN-002-0001");
    WatchFor(EPopupType::NewHeroPopup);
    EXPECT_TRUE(Play().Reads(Translate("CHEV_02_NAME")));
    Play().Tap("closeButton");
    HoldUpCode("SKARN-045-0001");
    WatchFor(EPopupType::OpenChestPopup);
    EXPECT_EQ(UIManager::GetPopup<OpenChestPopup>(EPopupType::OpenChestPopup)->chests.Count(), 1);
    Play().Tap("openAllButton").Tap("closeBtn");

    // Each of these is refused whole, though the server granted the card.
    const std::vector<std::pair<std::string, Json>> unreadable = {
        {"SKARN-045-0002", "a text"},
        {"SKARN-045-0003", Json::object()},
        {"SKARN-045-0004", Json::array({{{"chest_id", "CommonChest"}, {"resource", 12}}})},
    };
    for (const auto& [code, chests] : unreadable) {
        // From here on the subscription sends this value in place of the real chests.
        sentChests = chests;
        HoldUpCode(code);
        WatchFor(EPopupType::OneButtonPopup);
        EXPECT_TRUE(Play().Reads(Translate("PUP_SCAN_REWARD_UNREADABLE_TEXT"))) << chests;
        EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::OpenChestPopup)) << chests;
        Play().Screenshot("scan-reward-unreadable").Tap("OneButtonPopup/button");
    }
}

TEST_F(CardJourney, ALevelIsWonByAHeroStandingOnItsCard)
{
    LaunchToMenu();
    // Without the camera mode the cards below would have no effect, so the test stops here.
    ASSERT_TRUE(GameData::Instance()->IsArMode());
    StartLevel();
    PickTeam({"chev_01", "mage_01"});

    // This hero is not in the picked team of chev_01 and mage_01, so its card is refused with an
    // explanation.
    LayOnTable("front_elf_01");
    WatchFor(EPopupType::OneButtonPopup);
    EXPECT_TRUE(Play().Reads(Translate("PUP_HERO_ABSENT_TEXT")) && Play().Reads(Translate("PUP_BTN_OK")));

    LayOnTable("front_chev_01");
    Watch("the hero and its enemy", [] { return FightersOnTable() == Team{"beast_01", "chev_01"}; });
    // Nobody has tapped OK: the refusal must go away by itself once a card from the team lies on
    // the table.
    EXPECT_FALSE(UIManager::IsOneButtonPopupShow());
    FightUntilRound();
    Play().Wait(1.5f).Screenshot("ar-battle");
    EXPECT_TRUE(FightToResult());
}

TEST_F(CardJourney, TrainingTakesAnyTwoCardsAndThenOneForTheFallen)
{
    LaunchToMenu();
    Play().Tap("playButton").Tap("trainingModeBtn");
    LayOnTable("two_fronts");
    // The two cards are enough to start the round; no hero is chosen on the screen.
    Watch("the first round", [] { return CurrentBattle().LastBattleRound() != nullptr; });
    Play().Wait(3).Screenshot("ar-training");

    LayOnTable("empty");
    Watch("the round's end", [] { return !CurrentBattle().LastBattleRound(); });
    // Only one card is laid although two fighters are needed: the survivor of the first round
    // stays and elf_01 takes the place of the fallen.
    LayOnTable("front_elf_01");
    Watch("the second round", [] { return CurrentBattle().LastBattleRound() != nullptr; });
    EXPECT_EQ(FightersOnTable().size(), 2u);
    EXPECT_EQ(std::ranges::count(FightersOnTable(), "elf_01"), 1);
    LeaveBattle();
}

TEST_F(CardJourney, WithoutACameraThePreviewAndTheScanSayWhyNothingShows)
{
    // Has to be set before the launch, as part of the platform that the game starts on.
    options.platform.camera = "none";
    LaunchToMenu();
    EXPECT_TRUE(Play().Tap("previewButton").Wait(1).Reads(Translate("HUD_NO_CAMERA")));
    Play().Tap("PreviewHUD/exitButton").Tap("firstButton");
    EXPECT_TRUE(Play().Tap("scanButton").Wait(1).Reads(Translate("HUD_NO_CAMERA")));
}

TEST_F(CardJourney, ThePreviewFollowsCardsAsTheyComeAndGoAndPlaysTheFlyer)
{
    LaunchToMenu();
    Play().Tap("previewButton");

    LayOnTable("two_fronts");
    Watch("two heroes", [] { return FightersOnTable().size() == 2; });
    Play().Wait(2).Screenshot("ar-preview");
    LayOnTable("flyer");
    // The heroes of the two cards must leave when the flyer replaces them. The mechs belong to the
    // flyer's own object and are not counted as fighters on the table.
    Watch("the flyer's mechs alone", [] {
        const GameObject& flyer = FlyerPreviewController::Instance()->Object();
        return FightersOnTable().empty() && flyer.GetComponentsInChildren<CharacterModel>().size() == 2;
    });
    // Leaves the mechs time to turn before their directions are measured.
    Play().Wait(2);

    // Each mech has turned to the other, along the flyer.
    const GameObject& flyer = FlyerPreviewController::Instance()->Object();
    const std::vector<CharacterModel*> mechs = flyer.GetComponentsInChildren<CharacterModel>();
    const QVector3D flyerUp = flyer.Rotation().rotatedVector({0, 1, 0});
    for (const auto& [mech, other] : {std::pair(mechs[0], mechs[1]), std::pair(mechs[1], mechs[0])}) {
        QVector3D toOther = other->Object().Position() - mech->Object().Position();
        // Takes away the part that points along the flyer's up axis, so a difference in height
        // does not count. With up (0, 1, 0), a way of (3, 1, 0) becomes (3, 0, 0).
        toOther -= QVector3D::dotProduct(toOther, flyerUp) * flyerUp;
        const QVector3D forward = mech->ModelsRoot().Rotation().rotatedVector({0, 0, 1});
        // The dot product of two unit vectors is the cosine of the angle between them, so 0.95
        // allows each mech to be off by about 18 degrees.
        EXPECT_GT(QVector3D::dotProduct(forward.normalized(), toOther.normalized()), 0.95f) << mech->CharId();
    }
    Play().Screenshot("ar-flyer").Tap("PreviewHUD/exitButton").Tap("firstButton");
    WaitFor(EScreenType::MainMenuScreen);
}

} // namespace
} // namespace Skarn
