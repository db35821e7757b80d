/*
 * Follows the ways by which another player gets onto the friends list, a scanned code, an invite
 * link or an invitation, and the duels offered afterwards. Links and codes are built by hand, as a
 * stranger could, and links mostly go straight to the link manager; invitations are raised on the
 * event that the game listens to. In all three cases the friend is entered before the duel
 * question is answered, so declining keeps the friend. Names are cleaned before they are kept and
 * dressed up only when shown, and the tests compare both forms. An open popup affects what comes
 * next, so the tests close it before going on.
 */
#include "ar/scanning/Scanners.h"
#include "core/GameManager.h"
#include "core/helpers/Format.h"
#include "core/helpers/PlayerName.h"
#include "core/save/GameData.h"
#include "data/player/LocalPlayerProfile.h"
#include "engine/Translator.h"
#include "net/requests/GameRequestsManager.h"
#include "platform/codec/Base64.h"
#include "platform/links/DesktopLinks.h"
#include "platform/storage/Files.h"
#include "screens/meta/friends/DeepLinkData.h"
#include "screens/meta/friends/DeepLinkManager.h"
#include "screens/scan/qr/MyQrCodePopup.h"
#include "tests/support/journey/CameraJourney.h"
#include "vision/QrCodec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Skarn {
namespace {

using testing::ElementsAre;

const std::vector<PlayerProfile>& Friends()
{
    // A reference to the living list, so each call shows the friends as they are at that moment.
    return LocalPlayerProfile::Instance()->FriendProfilesList();
}

std::string Payload(const std::string& json)
{
    // Packs any text, including JSON that is no profile, which the tests of unsound links need.
    return DeepLinkData().PackData(json);
}

GameRequestData Request(const std::string& type, const std::string& sender, int minute = 0)
{
    // For "bo" this reads {"user_id":"forged","icon_id":2,"display_name":"Sir bo"}. The id in it
    // differs from the sender on purpose: the friend has to be entered under the id of the
    // request. The sender is pasted in unescaped, so it must not contain quotes.
    const std::string profile = R"({"user_id":"forged","icon_id":2,"display_name":"Sir )" + sender + "\"}";
    return GameRequestData({.Id = sender,
        .Type = "joinbattle",
        .SenderUserId = sender,
        .Created = QDateTime({2026, 3, 14}, {10, minute}, Qt::UTC),
        .Data = {{"type", type}, {"profile", profile}}});
}

/// A link as a stranger could build it by hand, with any name at all.
std::string LinkOf(const std::string& userId, const std::string& nickname, int icon = 2)
{
    // The payload stands behind the # and the version before it. The icon is 2 unless given, which
    // is why friends made by these links are expected with a 2 in front.
    return "skarn://invite?v=100#" + Payload(ToJsonText(DeepLinkManager::LinkPayload{userId, nickname, icon}));
}

/// An invitation whose sender's profile says this name.
GameRequestData Invitation(const std::string& sender, const std::string& name)
{
    // Unlike in Request, the profile is written by the JSON writer, so a name with control
    // characters or quotes arrives intact. The icon is 1, which tells these friends from those
    // made by a link.
    return GameRequestData({.Id = sender,
        .Type = "joinbattle",
        .SenderUserId = sender,
        .Created = QDateTime({2026, 3, 14}, {10, 0}, Qt::UTC),
        .Data = {{"type", "Invite"}, {"profile", ToJsonText(ProfileData{sender, 1, name})}}});
}

// Names as a stranger may choose them: far too long, or with control characters in them.
const std::string LongName(4000, 'W');
// The ellipsis takes one place of the greatest length, so one letter fewer is kept.
const std::string LongNameShown = std::string(PlayerName::MaxLength - 1, 'W') + "…";
// The length of 4 is needed because the text would otherwise end at the zero and lose its last
// letter.
const std::string ControlName = std::string("Bo\0b", 4) + "\x1b[31m\nSecond\tline\u202e\r\n";
// The zero, the escape character and the direction mark vanish, the line break and the tab become
// spaces, and the break at the end is trimmed. The harmless rest of the escape sequence, "[31m",
// stays.
const std::string ControlNameShown = "Bob[31m Second line";

struct FriendsJourney : CameraJourney {
    void OpenFriends()
    {
        LaunchToMenu();
        // The server has to know this player, or a challenge to "bo" would be refused as one to an
        // unknown player.
        sandbox.Accounts().Create("bo");
        Play().Tap("MainMenuScreen/playButton").Tap("duelModeBtn");
        WaitFor(EScreenType::FriendsListScreen);
    }

    void Deliver(const GameRequestResult& requests)
    {
        // Takes the place of the server's delivery: whoever is subscribed gets the whole list at
        // once, and the pause lets the popup appear.
        GameRequestsManager::OnActiveRequests.Raise(requests);
        Play().Wait(0.5f);
    }

    /// The popup over everything reads `text`, which fits in a few lines, and its buttons have their full size.
    void ExpectOneFittingPopup(const std::string& text, const std::string& button, const std::string& screenshot)
    {
        Play().Wait(0.5f).Screenshot(screenshot);
        const QRectF message = Play().WhereIs(text);
        // A text that is not on the screen gives an empty rectangle, so this must hold before the
        // height means anything.
        EXPECT_FALSE(message.isEmpty()) << text;
        // Four lines of 30 make 120; a name that wraps over more lines fails here.
        EXPECT_LT(message.height(), 4 * 30) << text;
        EXPECT_GE(Play().WhereIs(button).height(), 24) << "a button shrunk by the text above it";
    }

    /// As the choice of the language in the settings does.
    void SpeakUkrainian()
    {
        Translator::Current().SetLanguage("uk");
        GameData::Instance()->SetLanguage(ELanguage::Ukr);
    }

    /// The nicknames of the friends file, as the game writes it.
    std::vector<std::string> SavedNicknames()
    {
        // Saved first, so the file shows the present list. It is then parsed without the game's
        // own reader, which might tidy up what was written badly.
        LocalPlayerProfile::Instance()->SaveData();
        std::vector<std::string> names;
        const auto saved = nlohmann::json::parse(std::ifstream(LocalPlayerProfile::Instance()->FullPath()));
        for (const auto& entry : saved.at("friendProfilesList"))
            names.push_back(entry.at("Nickname"));
        return names;
    }

    /// The friend's row shows the name on one line, beside its buttons.
    void ExpectOneLineInTheRow(const std::string& name)
    {
        const QRectF shown = Play().WhereIs(name);
        EXPECT_FALSE(shown.isEmpty()) << name;
        // Two lines of text would be higher than this, and a name running under the challenge
        // button fails the check after it.
        EXPECT_LT(shown.height(), 60) << name;
        EXPECT_LE(shown.right(), Play().WhereIs(Translate("SCR_FRIENDS_CHALLENGE")).left()) << name;
    }
};

TEST_F(FriendsJourney, TheListFollowsItsFriendsAndTheBackKeyClosesOnePopupAtATime)
{
    options.platform.camera = "none";
    OpenFriends();
    Play().Screenshot("friends-empty");
    for (const PlayerProfile& added :
        {PlayerProfile{1, "Оксана", "a"}, {5, "<b>Bo</b>", "b"}, {9, "Wilhelmina the W", "c"}})
        LocalPlayerProfile::Instance()->AddFriendProfile(added.Id, added.Nickname, added.Icon);
    EXPECT_TRUE(Play().Wait(0.5f).Screenshot("friends").Reads(": 3"));

    // The second button keeps the friend, and the first one, in the next line, deletes. So "a" has
    // to survive its question while "b" goes.
    Play().Tap("a/delBtn").Wait(0.5f).Screenshot("friends-delete").Tap("DeletePopup/secondButton");
    Play().Tap("b/delBtn").Tap("DeletePopup/firstButton").Wait(0.5f);
    EXPECT_TRUE(Play().Reads("Оксана") && Play().Reads("Wilhelmina") && !Play().Reads("Bo"));

    Play().Tap("tutorialBtn").Wait(0.5f).PressBack().Tap("playBtn").Wait(0.5f).Screenshot("friends-invite");
    Play().Tap("InviteOpponentPopup/myQrBtn").Wait(0.5f).Screenshot("friends-my-code");
    const QString picture = UIManager::GetPopup<MyQrCodePopup>(EPopupType::MyQrCodePopup)->qrImage.Source().path();
    // The picture is a data URL: what follows the first comma is the image in Base64.
    const QImage code = QImage::fromData(QByteArray::fromBase64(picture.section(',', 1).toLatin1()));
    // The code shown has to be the very form that the scanner accepts: the profile as JSON,
    // encoded in Base64.
    EXPECT_EQ(DecodeQr(code),
        EncodeBase64(R"({"Icon":0,"Nickname":")" + LocalPlayerProfile::Instance()->GetNickname() + R"(","Id":")"
            + UserId() + "\"}"));

    // Two popups lie on each other here. One press takes away the upper one and must leave the
    // invitation below it.
    Play().PressBack().Wait(0.5f);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::MyQrCodePopup));
    EXPECT_TRUE(UIManager::IsPopupShow(EPopupType::InviteOpponentPopup));
    Play().PressBack().Tap("playBtn").Tap("scanBtn").Wait(1).Screenshot("qr-no-camera").PressBack().Wait(0.5f);
    EXPECT_FALSE(ScannerQr::IsReady());
    Play().PressBack();
    WaitFor(EScreenType::GameModeSelectionScreen);
}

TEST_F(FriendsJourney, OnlyAnotherPlayersProfileCodeMakesAFriend)
{
    OpenFriends();
    Play().Tap("playBtn").Tap("scanBtn");
    // In turn: text that is no encoded profile, a profile without an id, and the player's own
    // code, which would make a friend of oneself.
    for (const std::string& wrong : {std::string("not a code!"), EncodeBase64(R"({"Icon":1,"Nickname":"No id"})"),
             LocalPlayerProfile::Instance()->GetMyProfileJsonForQr()}) {
        HoldUpCode(wrong);
        WatchFor(EPopupType::OneButtonPopup);
        EXPECT_TRUE(Play().Reads(Translate("PUP_INCORRECT_QR")));
        Play().Tap("OneButtonPopup/button");
    }
    Play().Wait(2).Screenshot("qr-scan");

    HoldUpCode(EncodeBase64(R"({"Icon":4,"Nickname":"Bo","Id":"bo"})"));
    WatchFor(EPopupType::TwoButtonsPopup);
    EXPECT_TRUE(Play()
                    .Screenshot("friends-offer")
                    .Reads(Format(Translate("PUP_START_BATTLE_TEXT"), PlayerName::Shown("Bo", "bo"))));
    // Checked while the question is still open: the friend is entered by the scan, not by the
    // answer.
    EXPECT_THAT(Friends(), ElementsAre(PlayerProfile{4, "Bo", "bo"}));
    Play().Tap("TwoButtonsPopup/secondButton").Wait(0.5f).Screenshot("friends-over-camera");
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::FriendsListScreen);
}

TEST_F(FriendsJourney, TheMatchmakingScreenOutlivesWrongCodesAndAnUnansweredInvitation)
{
    LaunchToMenu();
    sandbox.Accounts().Create("bo");
    Play().Tap("previewButton").Wait(1).Screenshot("preview-empty").Tap("matchmakingButton");
    WaitFor(EScreenType::MatchmakingQrScreen);
    // On this screen a code is the bare user id, not a profile, so the wrong ones are a blank text
    // and the player's own id.
    for (const std::string& wrong : {std::string("  "), UserId()}) {
        HoldUpCode(wrong);
        WatchFor(EPopupType::OneButtonPopup);
        EXPECT_TRUE(Play().Reads(Translate("PUP_INCORRECT_QR")));
        Play().Tap("OneButtonPopup/button");
    }

    std::vector<std::string> sent;
    // Listens on the server's side, so a request counts only if it really went out. The types are
    // kept in the order of sending.
    const Subscription noteRequests = sandbox.Faults().OnAnswered.Subscribe([&](const Json& request, Json&) {
        if (request.value("op", "") == "sendRequest")
            sent.push_back(request["args"]["data"].value("type", ""));
    });
    // While the code is still in view, the back key is ignored, as the exit button is.
    HoldUpCode("bo");
    Watch("the wait for an answer", [] { return UIManager::IsPopupShow(EPopupType::TimerPopup); });
    Play().Screenshot("qr-matchmaking").PressBack().Wait(3);
    EXPECT_TRUE(UIManager::IsPopupShow(EPopupType::TimerPopup));
    // The code has been before the camera for more than three seconds by now, yet only one
    // invitation may have been sent.
    EXPECT_THAT(sent, ElementsAre("Invite")) << "neither withdrawn nor sent again";
    // Takes the code out of view, so that the end of the wait does not lead straight to a new
    // invitation.
    LayOnTable("empty");
    // Three seconds of the wait have passed already, hence a little less patience than for a full
    // one.
    WaitFor(EPopupType::OneButtonPopup, 58);
    Play().Tap("OneButtonPopup/button").Wait(2);
    EXPECT_TRUE(MatchmakerQR::IsReady());
    Play().Tap("exitBtn");
    WaitFor(EScreenType::MainMenuScreen);
    EXPECT_FALSE(MatchmakerQR::IsReady());
}

TEST_F(FriendsJourney, TheLaunchLinkWaitsForTheMenuAndOnlySoundLinksCount)
{
    // The key is spelled "userid" here and "UserId" further down; both have to be understood.
    const std::string bo = Payload(R"({"userid":"bo","Nickname":"Бо","IconIndex":2})");
    options.platform.camera = "none";
    // Launched once without the link, so that the popups of a first start are done with and cannot
    // hold the link back below.
    LaunchToMenu();
    options.platform.launchLink = "skarn://invite?v=100#" + bo;
    Launch();
    WaitFor(EPopupType::TwoButtonsPopup);
    EXPECT_THAT(Friends(), ElementsAre(PlayerProfile{2, "Бо", "bo"}));
    EXPECT_NE(
        Files::Read(LocalPlayerProfile::Instance()->FullPath()).value_or("").find(R"("Id":"bo")"), std::string::npos)
        << "the friend is not in the file before a pause or a quit";
    Play().Tap("TwoButtonsPopup/secondButton").Wait(1);
    EXPECT_FALSE(UIManager::IsPopupShow());

    // Puts other bytes over the beginning of the decoded payload and encodes it again. The block
    // keeps its size and has to be at least as long as the bytes copied in.
    const auto withLength = [&](const Bytes& length) {
        Bytes block = DecodeBase64(bo);
        std::ranges::copy(length, block.begin());
        return EncodeBase64(block);
    };
    // A version may be missing, but if there it has to be 100 and to stand there once. A capital V
    // counts as no version at all, so "V=101" passes where "v=101" does not. What stands before
    // the version is not judged, and spaces at the end do not matter. A payload that is missing,
    // cut, of a false length or without an id is refused.
    const std::pair<std::string, bool> links[] = {
        {"skarn://invite?v=100#" + bo + "  ", true},
        {"skarn://invite?V=101#" + bo, true},
        {"skarn://invite#" + bo, true},
        {"not a uri=10#" + bo, true},
        {"skarn://invite?v=101#" + bo, false},
        {"skarn://invite?v=100&v=100#" + bo, false},
        {"skarn://invite?v=100", false},
        {"not a uri", false},
        {"skarn://invite#" + bo.substr(0, 40), false},
        {"skarn://invite#" + withLength({0xff, 0xff, 0xff, 0x7f}), false},
        {"skarn://invite#" + withLength({200, 0, 0, 0}), false},
        {"skarn://invite#" + Payload(R"({"Nickname":"Nobody"})"), false},
        {"skarn://invite#" + Payload("[1]"), false},
    };
    for (const auto& [link, isSound] : links) {
        // Without this, the friend of an earlier sound link would still be counted, and an unsound
        // link would seem to have added one.
        LocalPlayerProfile::Instance()->DeleteFriendProfile("bo");
        DeepLinkManager::Instance()->OnDeepLinkReceived(link);
        EXPECT_EQ(Friends().size(), isSound ? 1U : 0U) << link;
        EXPECT_EQ(UIManager::IsPopupShow(), isSound) << link;
        // A popup left open would be taken for one of the next link.
        UIManager::HideAllPopups();
    }

    // The player's own link is sound in form but must add nobody, so a message with a single
    // button comes in place of the offer.
    DeepLinkManager::Instance()->OnDeepLinkReceived("skarn://invite#" + Payload(R"({"UserId":")" + UserId() + "\"}"));
    EXPECT_TRUE(Play().Wait(0.5f).Reads(Translate("PUP_ERROR_LINK")) && Play().Reads(Translate("PUP_BTN_OK")));
    EXPECT_TRUE(Friends().empty() && !UIManager::IsPopupShow(EPopupType::TwoButtonsPopup));
}

TEST_F(FriendsJourney, ALinkThatArrivesDuringTheScanOffersItsDuelBackInTheMenu)
{
    LaunchToMenu();
    Play().Tap("scanButton");
    Require("the scan", [] { return GameManager::Instance()->CurrentGameMode() == EGameMode::Scan; });
    // Leaves the link in the data folder's keeping, the way a second start of the program does,
    // while the client goes on scanning.
    ASSERT_TRUE(DesktopLinks::HandOver(options.platform.dataFolder, LinkOf("bo", "Bo")));
    // The friend is entered at once, even during the scan; only the question about the duel is put
    // off until the menu.
    Require("the friend", [] { return !Friends().empty(); });
    Play().Wait(2);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::TwoButtonsPopup)) << "no duel is offered over the scan";

    Play().Tap("ScanHUD/exitButton").Tap("firstButton");
    WaitFor(EScreenType::MainMenuScreen);
    WaitFor(EPopupType::TwoButtonsPopup);
    EXPECT_TRUE(Play()
                    .Screenshot("link-offer-after-scan")
                    .Reads(Format(Translate("PUP_START_BATTLE_TEXT"), PlayerName::Shown("Bo", "bo"))));
    Play().Tap("TwoButtonsPopup/secondButton").Wait(3);
    // Having been declined, the offer must not come back although the menu is still open.
    EXPECT_FALSE(UIManager::IsPopupShow()) << "the offer is made once";
}

TEST_F(FriendsJourney, ALaunchLinkAndInvitationsWaitUntilThePopupsOfTheFirstStartAreClosed)
{
    options.platform.camera = "none";
    options.platform.launchLink = "skarn://invite?v=100#" + Payload(R"({"UserId":"bo","Nickname":"Bo","IconIndex":2})");
    // Plain Launch instead of LaunchToMenu, because the popups of the first start have to stay for
    // this test to close one by one.
    Launch();
    WaitFor(EPopupType::OneButtonPopup, 60);
    // Lets the game run for a second before looking, so something that comes too early has time to
    // show. Without handlers on the event, the game does not yet take invitations either.
    const auto isWaiting = [this] {
        Play().Wait(1);
        return !UIManager::IsPopupShow(EPopupType::TwoButtonsPopup) && Friends().empty()
            && !GameRequestsManager::OnActiveRequests.HasHandlers();
    };
    EXPECT_TRUE(Play().Reads(Translate("PUP_CAREFUL")));
    EXPECT_TRUE(isWaiting());

    Play().Tap("OneButtonPopup/button");
    WaitFor(EPopupType::WhatsNewPopup);
    EXPECT_TRUE(isWaiting());

    Play().Tap("okBtn");
    WaitFor(EPopupType::StarterKitPopup);
    EXPECT_TRUE(isWaiting());

    Play().Tap("StarterKitPopup/closeButton");
    WaitFor(EPopupType::TwoButtonsPopup);
    EXPECT_TRUE(Play().Reads(Format(Translate("PUP_START_BATTLE_TEXT"), PlayerName::Shown("Bo", "bo"))));
    EXPECT_THAT(Friends(), ElementsAre(PlayerProfile{2, "Bo", "bo"}));
    // The link and the invitations are both let in by the closing of the last popup.
    EXPECT_TRUE(GameRequestsManager::OnActiveRequests.HasHandlers());
}

TEST_F(FriendsJourney, TheNewestInvitationIsAskedAndOnlyTheInvitedFriendsAnswerEndsAWait)
{
    options.platform.camera = "none";
    OpenFriends();
    // The Join of minute 9 is newer but is no invitation. Of the invitations, minute 5 beats
    // minute 0, and of the two at minute 5 the one listed first is asked, so the choice falls on
    // "bo".
    Deliver({Request("Invite", "ann", 0), Request("Invite", "bo", 5), Request("Invite", "cy", 5),
        Request("Join", "di", 9)});
    EXPECT_THAT(Friends(), ElementsAre(PlayerProfile{2, "Sir bo", "bo"}));
    // An invitation that comes while another is being asked must not take its place.
    Deliver({Request("Invite", "ann")});
    EXPECT_TRUE(Play().Reads(Format(Translate("PUP_INVITE_TOBATTLE_TEXT"), PlayerName::Shown("Sir bo", "bo"))));

    // A popup that was swept away blocks no later invitation; and a Join that is not sent starts no duel.
    UIManager::HideAllPopups();
    Deliver({Request("Invite", "ann")});
    // Marks a Join as just sent, so the one that the tap below asks for does not go out. The game
    // must then stay out of the duel and show a message.
    GameRequestsManager::Instance()->UpdateSendTime(ERequestType::Join);
    Play().Tap("TimerPopup/leftButton");
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
    Play().Tap("OneButtonPopup/button").Tap("bo/duelBtn");

    WaitFor(EPopupType::TimerPopup);
    // An invitation of the awaited friend would cross this one, as the duel journeys play.
    Deliver({Request("Invite", "cy"), Request("Reject", "ann")});
    EXPECT_TRUE(Play().Reads(Format(Translate("PUP_ENEMY_WAIT_TEXT"), PlayerName::Shown("Sir bo", "bo"))));
    // The refusal is found although another request stands before it in the same delivery.
    Deliver({Request("Invite", "cy"), Request("Reject", "bo")});
    EXPECT_TRUE(Play().Reads(Translate("PUP_INVITE_DECLINED_TEXT")));
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::TimerPopup));
}

TEST_F(FriendsJourney, AChallengeThatTheServerRefusesSaysWhatTheServerSaid)
{
    options.platform.camera = "none";
    OpenFriends();
    int told = 0;
    const auto expectTold = [&](const std::string& friendId, const std::string& text) {
        // The pause separates this challenge from the one before.
        Play().Wait(2.5f).Tap(friendId + "/duelBtn");
        WaitFor(EPopupType::OneButtonPopup);
        EXPECT_TRUE(Play().Reads(text)) << text;
        // The wait for an answer has to be taken down together with the failed request, or the
        // player would sit before a timer for nothing.
        EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::TimerPopup)) << text << ": no answer can come";
        Play().Screenshot("duel-refused-" + std::to_string(++told)).Tap("OneButtonPopup/button");
    };

    // The invitation to a player that the server does not know.
    LocalPlayerProfile::Instance()->AddFriendProfile("ghost", "Ghost", 1);
    expectTold("ghost", Translate("PUP_DUEL_UNKNOWN_PLAYER"));

    // The room refused, as a server may do for such a player, or for reasons that the game has no word for.
    LocalPlayerProfile::Instance()->AddFriendProfile("bo", "Bo", 1);
    // The first two codes have messages of their own. The last one has none, so the server's own
    // words are put into a general text.
    const std::pair<EBackendErrorCode, std::string> refusals[] = {
        {EBackendErrorCode::UnknownUser, Translate("PUP_DUEL_UNKNOWN_PLAYER")},
        {EBackendErrorCode::InternalError, Translate("PUP_SERVER_MAINTENANCE_ERROR")},
        {EBackendErrorCode::RoomDataTooLarge, Format(Translate("PUP_DUEL_REFUSED"), "The operation failed")},
    };
    for (const auto& [code, text] : refusals) {
        // Spoils one room only, so the code has to be set again in each turn, and the challenge
        // after the loop goes through to its timer.
        sandbox.Faults().FailNext("createRoom", code);
        expectTold("bo", text);
    }
    Play().Wait(2.5f).Tap("bo/duelBtn");
    WaitFor(EPopupType::TimerPopup);
}

TEST_F(FriendsJourney, AStrangersNameIsOneShortLineOfTextWhereverItComesFrom)
{
    OpenFriends();
    int changes = 0;
    // Counts real changes of the list, so a link that repeats what is known can be told from one
    // that adds or renames.
    const Subscription countChanges =
        LocalPlayerProfile::Instance()->OnFriendProfilesListChanged.Subscribe([&](const auto&) { ++changes; });

    // A profile code.
    Play().Tap("playBtn").Tap("scanBtn");
    // Written by the JSON writer, so the control characters reach the game inside a valid profile.
    HoldUpCode(EncodeBase64(ToJsonText(PlayerProfile{4, ControlName, "cy"})));
    WatchFor(EPopupType::TwoButtonsPopup);
    ExpectOneFittingPopup(Format(Translate("PUP_START_BATTLE_TEXT"), PlayerName::Shown(ControlNameShown, "cy")),
        Translate("PUP_BTN_YES"), "names-code-offer");
    Play().Tap("TwoButtonsPopup/secondButton");
    WaitFor(EScreenType::FriendsListScreen);

    // A link, from a stranger with a name of 4,000 letters.
    DeepLinkManager::Instance()->OnDeepLinkReceived(LinkOf("bo", LongName));
    WaitFor(EPopupType::TwoButtonsPopup);
    ExpectOneFittingPopup(Format(Translate("PUP_START_BATTLE_TEXT"), PlayerName::Shown(LongNameShown, "bo")),
        Translate("PUP_BTN_YES"), "names-link-offer");
    Play().Tap("TwoButtonsPopup/secondButton").Wait(0.5f).Screenshot("names-friends");
    EXPECT_THAT(
        Friends(), ElementsAre(PlayerProfile{4, ControlNameShown, "cy"}, PlayerProfile{2, LongNameShown, "bo"}));
    ExpectOneLineInTheRow(PlayerName::Shown(ControlNameShown, "cy"));
    ExpectOneLineInTheRow(PlayerName::Shown(LongNameShown, "bo"));
    // One change for the code and one for the link. Answering the questions adds none.
    EXPECT_EQ(changes, 2);

    // The same link again changes nothing; a link with a new name renames the friend, as the Parts have it.
    DeepLinkManager::Instance()->OnDeepLinkReceived(LinkOf("bo", LongName));
    WaitFor(EPopupType::TwoButtonsPopup);
    // A player who is on the list already gets another wording, without the news of having been
    // added.
    EXPECT_TRUE(Play().Reads(Format(Translate("PUP_START_BATTLE_LIGHT_TEXT"), PlayerName::Shown(LongNameShown, "bo"))));
    EXPECT_EQ(changes, 2);
    Play().Tap("TwoButtonsPopup/secondButton");
    DeepLinkManager::Instance()->OnDeepLinkReceived(LinkOf("bo", "  Wilhelmina\n"));
    WaitFor(EPopupType::TwoButtonsPopup);
    EXPECT_TRUE(Play().Reads(Format(Translate("PUP_START_BATTLE_LIGHT_TEXT"), PlayerName::Shown("Wilhelmina", "bo"))));
    Play().Tap("TwoButtonsPopup/secondButton").Wait(0.5f);
    // The new name replaces the old one in the same place of the list, without the spaces and the
    // line break around it.
    EXPECT_THAT(Friends(), ElementsAre(PlayerProfile{4, ControlNameShown, "cy"}, PlayerProfile{2, "Wilhelmina", "bo"}));
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(Play().Reads("Wilhelmina"));

    // The wait for a friend with a long name.
    DeepLinkManager::Instance()->OnDeepLinkReceived(LinkOf("bo", LongName.substr(2000) + "\n" + LongName.substr(3000)));
    WaitFor(EPopupType::TwoButtonsPopup);
    Play().Tap("TwoButtonsPopup/firstButton");
    WaitFor(EPopupType::TimerPopup);
    ExpectOneFittingPopup(Format(Translate("PUP_ENEMY_WAIT_TEXT"), PlayerName::Shown(LongNameShown, "bo")),
        Translate("PUP_ENEMY_WAIT_CANCEL"), "names-wait");
    Play().Tap("TimerPopup/centerButton").Wait(0.5f);
    UIManager::HideAllPopups();

    // An invitation, whose sender's name the server passes on.
    Deliver({Invitation("di", ControlName + LongName)});
    WaitFor(EPopupType::TimerPopup);
    const std::string inviterShown = PlayerName::Clean(ControlName + LongName);
    // Twenty characters come from the cleaned control name and the space after it, then eleven
    // letters and the ellipsis, 32 in all. The line break between the two names has become that
    // one space, since it is no longer at the end.
    EXPECT_EQ(inviterShown, "Bob[31m Second line WWWWWWWWWWW…");
    ExpectOneFittingPopup(Format(Translate("PUP_INVITE_TOBATTLE_TEXT"), PlayerName::Shown(inviterShown, "di")),
        Translate("PUP_BTN_YES"), "names-invitation");
    // The sender of an invitation is entered at the end of the list as soon as the question is
    // asked, and stays there when it is declined below.
    EXPECT_EQ(Friends().back(), (PlayerProfile{1, inviterShown, "di"}));
    Play().Tap("TimerPopup/rightButton").Wait(0.5f);
    ExpectOneLineInTheRow(PlayerName::Shown(inviterShown, "di"));
}

TEST_F(FriendsJourney, AccentsThatJoinersHoldApartStillPileUpNoHigherThanFour)
{
    options.platform.camera = "none";
    OpenFriends();
    // Fifty accents in all: 49 with a joiner behind them and one more at the end of the link's
    // name. The joiners must not make the count of accents start again.
    std::string piled = "o";
    for (int i = 0; i < 49; ++i)
        piled += "\u0301\u200d";
    DeepLinkManager::Instance()->OnDeepLinkReceived(LinkOf("bo", piled + "\u0301"));
    WaitFor(EPopupType::TwoButtonsPopup);
    Play().Tap("TwoButtonsPopup/secondButton").Wait(0.5f).Screenshot("names-accents");

    // Four accents with their joiners are left, and the other 46 are gone.
    const std::string kept = "o\u0301\u200d\u0301\u200d\u0301\u200d\u0301\u200d";
    EXPECT_THAT(Friends(), ElementsAre(PlayerProfile{2, kept, "bo"}));
    // The file must hold the shortened name too, so that the pile does not come back with the next
    // start.
    EXPECT_THAT(SavedNicknames(), ElementsAre(kept));
    ExpectOneLineInTheRow(PlayerName::Shown(kept, "bo"));
}

TEST_F(FriendsJourney, FriendsWithBlankNamesAreToldApartAndKeepTheirNames)
{
    options.platform.camera = "none";
    OpenFriends();
    // Links whose names clean to nothing that can be seen: none, only spaces, only joiners and a filler.
    const std::string ids[] = {"5e0c1d2a", "77aa03f9", "c4d1-b2e8"};
    const std::string names[] = {"", "  \n\t ", "\u200d\u200d\u3164\u200c"};
    for (int i = 0; i < 3; ++i) {
        DeepLinkManager::Instance()->OnDeepLinkReceived(LinkOf(ids[i], names[i]));
        WaitFor(EPopupType::TwoButtonsPopup);
        // The last four characters of the id tell the nameless apart: "5e0c1d2a" becomes "Player
        // 1d2a". The texts are written out here instead of asking PlayerName, so a mistake there
        // shows.
        const std::string stand = std::array{"Player 1d2a", "Player 03f9", "Player b2e8"}[i];
        // The marks U+2068 and U+2069 enclose the name and keep its direction of writing to
        // itself.
        ExpectOneFittingPopup("\u2068" + stand + "\u2069 is now on your list. Start a duel?", Translate("PUP_BTN_YES"),
            "names-blank-offer-" + std::to_string(i));
        Play().Tap("TwoButtonsPopup/secondButton").Wait(0.5f);
        ExpectOneLineInTheRow("\u2068" + stand + "\u2069");
    }
    Play().Screenshot("names-blank-friends");

    // What is kept and sent is the clean name, as it was.
    const std::string kept[] = {"", "", "\u200d\u3164\u200c"};
    EXPECT_THAT(Friends(),
        ElementsAre(
            PlayerProfile{2, kept[0], ids[0]}, PlayerProfile{2, kept[1], ids[1]}, PlayerProfile{2, kept[2], ids[2]}));
    // The substitute is made for the screen only; the file must not contain "Player".
    EXPECT_THAT(SavedNicknames(), ElementsAre(kept[0], kept[1], kept[2]));

    // The challenge and its wait name the friend alike.
    sandbox.Accounts().Create(ids[1]);
    Play().Tap(ids[1] + "/duelBtn");
    WaitFor(EPopupType::TimerPopup);
    EXPECT_TRUE(Play().Screenshot("names-blank-wait").Reads("Waiting for \u2068Player 03f9\u2069 to answer…"));
    Play().Tap("TimerPopup/centerButton").Wait(0.5f);
    UIManager::HideAllPopups();

    // An invitation from a friend without a name, in Ukrainian.
    SpeakUkrainian();
    Deliver({Invitation("5e0c1d2a", " ")});
    WaitFor(EPopupType::TimerPopup);
    EXPECT_TRUE(
        Play().Screenshot("names-blank-invitation-uk").Reads("\u2068Гравець 1d2a\u2069 викликає вас на дуель!"));
    Play().Tap("TimerPopup/rightButton").Wait(0.5f);
    // The row of another friend follows the language too, which it could not do if the substitute
    // had been stored as the name.
    ExpectOneLineInTheRow("\u2068Гравець 03f9\u2069");
}

TEST_F(FriendsJourney, ARightToLeftNameTurnsNoWordsAroundIt)
{
    options.platform.camera = "none";
    OpenFriends();
    // Hebrew runs from right to left and the Latin letters from left to right, so a name without
    // marks around it could reorder the sentence that it stands in.
    const std::string name = "שלום abc";
    DeepLinkManager::Instance()->OnDeepLinkReceived(LinkOf("d00d", name));
    WaitFor(EPopupType::TwoButtonsPopup);
    ExpectOneFittingPopup(
        "\u2068" + name + "\u2069 is now on your list. Start a duel?", Translate("PUP_BTN_YES"), "names-rtl-offer");
    Play().Tap("TwoButtonsPopup/secondButton").Wait(0.5f).Screenshot("names-rtl-friends");
    ExpectOneLineInTheRow("\u2068" + name + "\u2069");
    // The enclosing marks belong to the shown text and must not end up in the kept name.
    EXPECT_THAT(Friends(), ElementsAre(PlayerProfile{2, name, "d00d"}));

    SpeakUkrainian();
    DeepLinkManager::Instance()->OnDeepLinkReceived(LinkOf("d00d", name));
    WaitFor(EPopupType::TwoButtonsPopup);
    // The friend is known by now, so the shorter question is asked, here with the name in the
    // middle of the sentence.
    EXPECT_TRUE(Play().Screenshot("names-rtl-offer-uk").Reads("Викликати гравця \u2068" + name + "\u2069 на дуель?"));
    Play().Tap("TwoButtonsPopup/secondButton").Wait(0.5f);

    // The same in Arabic and with the name at the start, where it could decide the direction of
    // the whole line.
    Deliver({Invitation("f00d", "مرحبا abc")});
    WaitFor(EPopupType::TimerPopup);
    EXPECT_TRUE(Play().Screenshot("names-rtl-invitation-uk").Reads("\u2068مرحبا abc\u2069 викликає вас на дуель!"));
}

TEST_F(FriendsJourney, TheServersNameForThePlayerIsShownAndPassedOnClean)
{
    options.platform.camera = "none";
    LaunchToMenu();
    sandbox.Accounts().Edit(UserId(), [](Account& account) { account.DisplayName = ControlName + LongName; });
    const std::string shown = PlayerName::Clean(ControlName + LongName);
    // Without its cache, the client takes the name from the server.
    Quit();
    // Removed only after Quit, while no client has the database in use.
    std::filesystem::remove(options.platform.dataFolder / "CachingSystem.sqlite");
    Launch();
    WaitFor(EScreenType::MainMenuScreen, 60);
    // The name can arrive after the menu is up, so it is awaited before the menu is read.
    Require("the name from the server", [&] { return LocalPlayerProfile::Instance()->GetNickname() == shown; });
    Play().Wait(1).Screenshot("names-own-menu");
    EXPECT_TRUE(Play().Reads(shown));
    UIManager::HideAllPopups();
    UIManager::ShowScreen(EScreenType::ProfileScreen);
    WaitFor(EScreenType::ProfileScreen);
    EXPECT_TRUE(Play().Wait(0.5f).Screenshot("names-own-profile").Reads(shown));

    // A friend who opens the player's link is given the same name.
    DeepLinkManager::Instance()->GenerateLinkAndSend();
    // The link that the player sends lands on the clipboard, from where it is read as a friend
    // would receive it.
    const std::string link = QGuiApplication::clipboard()->text().toStdString();
    // The payload begins right after the #. Unpacked, it has to hold the cleaned name, so the raw
    // one from the server goes no further than this client.
    const std::string payload = DeepLinkData().UnpackData(link.substr(link.find('#') + 1));
    EXPECT_EQ(FromJsonText<DeepLinkManager::LinkPayload>(payload).Nickname, shown);
}

} // namespace
} // namespace Skarn
