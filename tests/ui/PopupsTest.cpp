/*
 * Drives the shared popups and overlays through the static UIManager calls, with taps and waits
 * from the fixture's player, and checks what the callers are told. Answers come back through the
 * callback that Record() makes and gather in results in the order they are reported, so one
 * comparison covers both their values and their number. The waits are part of the tests: they
 * decide whether a popup is met while it is up, while it fades or after its time has run out.
 */
#include "tests/support/UiTest.h"
#include "ui/popups/LoadingScreen.h"

namespace Skarn {
namespace {

using EBtnClicked = PopupBase::EBtnClicked;

class Popups : public UiTest {
protected:
    // The callback keeps a pointer to the fixture, so it must not run after the test has ended.
    // Several popups may share it; results then holds their answers in order.
    PopupBase::CloseCallback Record()
    {
        return [this](EBtnClicked result) { results.push_back(result); };
    }

    std::vector<EBtnClicked> results;
};

TEST_F(Popups, EachButtonReportsOnceAfterItsPopupHasHidden)
{
    UIManager::ShowOneButtonPopup(Translate("PUP_CAREFUL"), Record(), "OK");
    player.Wait(0.3f).Screenshot("popup-one-button").Tap("OneButtonPopup/button");
    UIManager::ShowTwoButtonsPopup("Leave the game?", Record(), "Yes", "No");
    player.Wait(0.3f).Screenshot("popup-two-buttons").Tap("secondButton");
    UIManager::ShowDeletePopup("Remove this opponent?", Record());
    player.Wait(0.3f).Screenshot("popup-delete").Tap("DeletePopup/firstButton");

    EXPECT_FALSE(player.TryTap("firstButton")) << "a popup that is fading out takes no second tap";
    // Three taps leave exactly three entries. A popup that reported twice, or not at all, would
    // change the length.
    EXPECT_EQ(results, (std::vector{EBtnClicked::FirstBtn, EBtnClicked::SecondBtn, EBtnClicked::FirstBtn}));
    EXPECT_FALSE(UIManager::IsPopupShow());
}

TEST_F(Popups, AnAnswerMayAskTheSamePopupAgain)
{
    // The answer opens the same popup from inside its own callback. If hiding went on after the
    // callback, it would take "Second" away too; the full second of waiting below gives such a
    // late hide time to show.
    UIManager::ShowOneButtonPopup(
        "First", [&](EBtnClicked) { UIManager::ShowOneButtonPopup("Second", Record(), "OK"); }, "OK");

    player.Tap("button").Wait(1);
    EXPECT_TRUE(player.Reads("Second"));
    player.Tap("button");
    // The first answer went to the lambda, which records nothing, so the single entry is the
    // second popup's.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(Popups, TheLatestOverlayCoversTheOthersAndTheBackKeyReportsUnknown)
{
    UIManager::ShowWaitingScreen("Please wait");
    player.Wait(0.5f).Screenshot("waiting");
    UIManager::ShowOneButtonPopup("Below", Record(), "OK");
    UIManager::ShowTwoButtonsPopup("Above", Record(), "Yes", "No");
    player.Wait(0.3f);
    EXPECT_FALSE(player.TryTap("OneButtonPopup/button"));

    // The key goes to the upper popup alone: it reports Unknown, no choice having been made, and
    // the one below stays up.
    ui.OnBackButtonClick();
    EXPECT_EQ(results, std::vector{EBtnClicked::Unknown});
    EXPECT_TRUE(UIManager::IsOneButtonPopupShow());
    ui.OnBackButtonClick();
    EXPECT_EQ(results, (std::vector{EBtnClicked::Unknown, EBtnClicked::FirstBtn})) << "alone, it closes as OK does";
    EXPECT_FALSE(UIManager::IsPopupShow());
}

TEST_F(Popups, TheBackKeyClosesEachGenericPopupAsItsWayOutDoesAloneOrUnderTheOfflineNotice)
{
    struct Case {
        const char* name;
        // Takes just the closing callback, so one loop can show popups that need different
        // arguments.
        std::function<void(PopupBase::CloseCallback)> show;
        // The type to ask IsPopupShow() about. It isn't unique: the server timeout is shown as a
        // NoInternetPopup.
        EPopupType popupType;
        // What the back key has to report: FirstBtn where that is the only way out, Unknown for
        // the question and the deletion, SecondBtn for the invitation, whose second button is
        // "No".
        EBtnClicked answer;
    };
    const Case cases[] = {
        {"message", [](auto onClose) { UIManager::ShowOneButtonPopup("Level locked", onClose, "OK"); },
            EPopupType::OneButtonPopup, EBtnClicked::FirstBtn},
        {"no internet", UIManager::ShowNoInternetPopup, EPopupType::NoInternetPopup, EBtnClicked::FirstBtn},
        {"server timeout", UIManager::ShowServerTimeoutPopup, EPopupType::NoInternetPopup, EBtnClicked::FirstBtn},
        {"question", [](auto onClose) { UIManager::ShowTwoButtonsPopup("Leave the game?", onClose, "Yes", "No"); },
            EPopupType::TwoButtonsPopup, EBtnClicked::Unknown},
        {"deletion", [](auto onClose) { UIManager::ShowDeletePopup("Remove this opponent?", onClose); },
            EPopupType::DeletePopup, EBtnClicked::Unknown},
        // Unknown would tell the asker that the time ran out.
        {"wait", [](auto onClose) { UIManager::ShowTimerPopup(30, "Waiting", "Cancel", onClose); },
            EPopupType::TimerPopup, EBtnClicked::FirstBtn},
        {"invitation", [](auto onClose) { UIManager::ShowTimerPopup(30, "Do you accept?", "Yes", onClose, "No"); },
            EPopupType::TimerPopup, EBtnClicked::SecondBtn},
    };
    // The offline notice is shown again in every frame, as the UI manager's check does.
    const auto offlineFrame = [this] {
        UIManager::ShowBadConnectionPopup();
        player.Wait(0.05f);
    };

    for (const bool isOffline : {false, true}) {
        // In the offline pass the manager is disabled and offlineFrame shows the notice by hand.
        // OnBackButtonClick() is called directly and has to work all the same.
        ui.SetEnabled(!isOffline);
        for (const Case& popup : cases) {
            SCOPED_TRACE(std::string(popup.name) + (isOffline ? " under the offline notice" : " alone"));
            results.clear();
            // The notice is up before the popup and is asked for again after it, so the key must
            // find the popup in spite of both.
            if (isOffline)
                offlineFrame(), offlineFrame();
            popup.show(Record());
            if (isOffline)
                offlineFrame(), offlineFrame();
            player.Wait(0.3f);

            ui.OnBackButtonClick();
            EXPECT_EQ(results, std::vector{popup.answer});
            // Asks for the one type, since the offline notice may still be up.
            EXPECT_FALSE(UIManager::IsPopupShow(popup.popupType));
            // Gives the closed popup time to go before the next case, which may show the same type
            // again.
            player.Wait(0.3f);
        }
        if (isOffline) {
            ui.OnBackButtonClick();
            EXPECT_TRUE(UIManager::IsPopupShow(EPopupType::BadConnectionPopup)) << "the notice takes no input";
            UIManager::HideBadConnectionPopup();
        }
    }
}

TEST_F(Popups, TheCountdownEndsWithUnknownUnlessAButtonCameFirst)
{
    UIManager::ShowTimerPopup(3, "Do you accept?", "Yes", Record(), "No");
    player.Wait(0.5f).Screenshot("popup-timer");
    // About 2.5 of the 3 seconds are left, and the countdown reads "2": a begun second isn't
    // rounded up.
    EXPECT_TRUE(player.Reads("2"));
    EXPECT_FALSE(player.Sees("centerButton"));
    // Four seconds outlast the countdown of three. If it ran on after the answer, an Unknown would
    // stand between the two entries expected at the end.
    player.Tap("rightButton").Wait(4);

    UIManager::ShowTimerPopup(3, "Waiting", "Cancel", Record());
    // 2.9 seconds leave the popup up; 0.2 more carry it past 3, and it ends with Unknown.
    player.Wait(2.9f);
    EXPECT_TRUE(player.Sees("centerButton"));
    player.Wait(0.2f);
    EXPECT_EQ(results, (std::vector{EBtnClicked::SecondBtn, EBtnClicked::Unknown}));
}

TEST_F(Popups, TheServerTimeoutBlocksTheWaitingScreenOnlyWhileItIsUp)
{
    UIManager::ShowWaitingScreen();
    UIManager::ShowServerTimeoutPopup();
    // This request is refused while the timeout popup is up. The same call succeeds further down,
    // once the popup's button has been tapped.
    UIManager::ShowWaitingScreen();
    EXPECT_FALSE(UIManager::IsWaitingScreenShow());

    UIManager::ShowBadConnectionPopup();
    ui.SetEnabled(false);
    player.Wait(0.3f).Screenshot("popup-offline").Tap("NoInternetPopup/button");
    UIManager::ShowWaitingScreen();
    EXPECT_TRUE(UIManager::IsWaitingScreenShow());
}

TEST_F(Popups, ATitleWithANumberIsDrawnInTheTextFace)
{
    // The title face draws "1" much like "I".
    for (const auto& [message, font] : {std::pair{"Please wait", "Vollkorn"}, {"Round 1 of 3", "Inter"}}) {
        // The second message replaces the first without a hide between them, so the face has to be
        // chosen again for the new text.
        UIManager::ShowWaitingScreen(message);
        player.Wait(0.5f);
        EXPECT_EQ(player.FontOf(message), font) << message;
    }
    UIManager::HideWaitingScreen();
}

TEST_F(Popups, TheLoadingScreenShowsBytesAndFollowsTheLanguage)
{
    auto& loading = dynamic_cast<LoadingScreen&>(*UIManager::ShowScreen(EScreenType::LoadingScreen));
    // 0.999 reads "99%", cut off and not rounded to 100. It also stays when the byte counts
    // follow, though 1 of 10 megabytes would be 10%.
    loading.ShowProgress(0.999f);
    // A megabyte is 1024 * 1024 bytes here: 10'485'760 gives "10.00mb" and 1'048'576 gives
    // "1.00mb".
    loading.SetProgressMax(10'485'760);
    loading.SetProgressCurr(1'048'576);
    player.Wait(0.3f);
    EXPECT_TRUE(player.Reads("99%"));
    EXPECT_TRUE(player.Reads("1.00mb/10.00mb"));

    // Opened before the language changes, so the texts of a popup already in view have to follow
    // as well as the screen's.
    UIManager::ShowDeletePopup("", {});
    Translator::Current().SetLanguage("uk");
    player.Wait(0.1f);
    EXPECT_TRUE(player.Reads(Translate("SCR_LOADING_CONTENT")));
    EXPECT_TRUE(player.Reads("Видалити"));
    UIManager::HideAllPopups();
    player.Wait(0.3f).Screenshot("loading");
}

} // namespace
} // namespace Skarn
