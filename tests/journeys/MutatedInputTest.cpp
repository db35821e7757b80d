/*
 * Feeds damaged input to a running client as room messages, account refreshes, friend links and
 * scanned codes. Where faults are random, a Mutator picks both the spot and the replacement from a
 * single generator, so every pick depends on the draws before it in the same test. The tests
 * either change messages while the sandbox sends them or build the spoiled text themselves, then
 * look for a way back to the menu, agreement with the server, or a popup that answers.
 */
#include "ar/scanning/Scanners.h"
#include "core/GameManager.h"
#include "data/player/LocalPlayerProfile.h"
#include "net/ServerManager.h"
#include "net/cache/CacheKeys.h"
#include "net/protocol/RoomTypes.h"
#include "platform/codec/Base64.h"
#include "screens/library/Belongings.h"
#include "screens/meta/friends/DeepLinkData.h"
#include "screens/meta/friends/DeepLinkManager.h"
#include "tests/support/ScriptedRoom.h"
#include "tests/support/journey/FaultJourney.h"

#include <random>

namespace Skarn {
namespace {

/// Spoils sound input in one place, the same way in every run.
class Mutator {
public:
    // The limit must be above zero, as a remainder by zero is undefined; the result runs from 0 to
    // limit - 1.
    std::size_t Below(std::size_t limit) { return m_dice() % limit; }

    /// Drops or replaces one value, at any depth, also inside JSON that travels as text.
    void Spoil(Json& value)
    {
        // Mixes JSON kinds and includes both ends of the 32-bit range, so a replacement often has
        // a type or size that the reader of the field does not expect.
        static const Json oddities = Json::parse(
            R"([null, true, 0, -1, 99, 2147483647, -2147483648, 1e30, -0.5, "", "nobody", "{0}{", "../x", [], [null], {}])");

        // One draw in eight stops the descent here, so that whole branches are replaced and not
        // only leaves.
        const bool goesDeeper = Below(8) != 0;
        std::optional<Json> embedded = value.is_string() ? TryParseJson(value.get<std::string>()) : std::nullopt;
        // Text such as "12" parses as JSON too, but as a number; it is not structured and is
        // replaced like any plain value.
        if (goesDeeper && embedded && embedded->is_structured()) {
            Spoil(*embedded);
            // Packed as text again, so that the field keeps its type and only the JSON within it
            // is wrong.
            value = WriteJson(*embedded);
        } else if (goesDeeper && value.is_structured() && !value.empty()) {
            SpoilMember(value);
        } else {
            value = oddities[Below(oddities.size())];
        }
    }

    void SpoilMember(Json& container)
    {
        // Several faults in one message may already have erased its last member, and Below(0) must
        // not be called.
        if (container.empty())
            return;
        const auto member = std::next(container.begin(), std::ptrdiff_t(Below(container.size())));
        if (Below(8) == 0)
            container.erase(member);
        else
            Spoil(*member);
    }

    /// Either the record is spoiled before it is packed, or a few characters afterwards.
    std::string SpoiledText(Json record, const std::function<std::string(const std::string&)>& pack)
    {
        // A record spoiled first still unpacks cleanly and tests the reader of its fields; text
        // spoiled afterwards tests the unpacking.
        if (Below(2) == 0) {
            Spoil(record);
            return pack(WriteJson(record));
        }
        std::string text = pack(WriteJson(record));
        // Swaps zero to three characters for zero to two copies of one byte. Both may be zero,
        // which leaves the text sound, and a cut past the end is clipped: three characters from
        // the last position remove just one.
        return text.replace(Below(text.size()), Below(4), Below(3), char(Below(256)));
    }

private:
    // GoogleTest builds a new fixture for each test, so the draws start afresh and do not depend
    // on which tests ran earlier.
    std::mt19937 m_dice{1};
};

struct MutatedInput : FaultJourney {
    static std::size_t FriendCount() { return LocalPlayerProfile::Instance()->FriendProfilesList().size(); }

    Mutator mutator;
};

TEST_F(MutatedInput, ABattleOfSpoiledMessagesCanAlwaysBeLeft)
{
    constexpr int Replays = 16;
    options.platform.camera = "none";
    LaunchToMenu();
    std::vector<IncomingMessageData> battle;
    {
        const Subscription recording =
            sandbox.Faults().OnSending.Subscribe([&](IncomingMessageData& message) { battle.push_back(message); });
        StartLevel();
        PickTeam();
        FightToResult();
    }
    ReturnToMenu();

    // Has to follow the recording, which needs a battle from the room that is replaced here.
    ScriptedRoom::Replace(sandbox.Rooms(), RoomTypes::SOLO);
    const auto room = [this] { return ScriptedRoom::Find(sandbox.Rooms(), RoomTypes::SOLO); };
    for (int replay = 0; replay < Replays; ++replay) {
        SCOPED_TRACE(replay);
        GameManager::Instance()->StartDungeomMode(0, 0);
        Require("the room", room);
        // Taken by value, so that faults do not pile up in the recording and each replay starts
        // from sound messages.
        for (IncomingMessageData message : battle) {
            const bool isRound = message.Code == EMessageType::Round;
            // A round gets 0 to 11 faults, other messages 0 to 2. With zero a message goes out as
            // recorded, which lets some battles get further.
            for (std::size_t faults = mutator.Below(isRound ? 12 : 3); faults > 0; --faults)
                mutator.SpoilMember(message.Data);
            // Looked up again for every message, as the room may be gone once the client has
            // reacted to an earlier one.
            if (room())
                room()->Broadcast(message.Code, message.Data, message.Flags);
            Play().Wait(isRound ? 5 : 0.2f);
        }
        Play().Wait(4);
        ReturnToMenu();
    }
}

TEST_F(MutatedInput, SpoiledAccountDataAreSetRightByTheNextRefresh)
{
    constexpr int Visits = 3;
    constexpr int RefreshesPerVisit = 20;
    options.platform.camera = "none";
    LaunchToMenu();
    {
        const Subscription spoiling = sandbox.Faults().OnSending.Subscribe(
            [this](IncomingMessageData& message) { mutator.SpoilMember(message.Data); });
        for (int visit = 0; visit < Visits; ++visit) {
            Play().Tap("libraryButton").Tap("chev_01");
            for (int refresh = 0; refresh < RefreshesPerVisit; ++refresh)
                Refresh();
            ReturnToMenu();
        }
    }
    // Spoiling ended with the block above, so this one sound refresh has to make up for sixty
    // spoiled ones.
    Refresh();
    Play().Wait(15);
    ExpectClientAgreesWithServer();
}

TEST_F(MutatedInput, ARefreshThatCouldNotBeKeptIsRefusedWholeAndTheNextSetsItRight)
{
    options.platform.camera = "none";
    LaunchToMenu();
    const int coins = Belongings::Coins();
    const auto prices = [] {
        return ServerManager::Instance()->LocalCache()->GetCache<ReforgePriceMap>(CacheKeys::REFORGE_PRICES);
    };
    const ReforgePriceMap pricesBefore = prices();
    {
        const Subscription spoiling = sandbox.Faults().OnSending.Subscribe([](IncomingMessageData& message) {
            if (!message.Data.contains("refresh"))
                return;
            // A sound change beside one that cannot be kept: if the coins arrived, the refresh
            // would have been applied in part.
            message.Data["coins"] = 1234;
            // The explicit length of 5 keeps the zero character inside the key; without it the
            // text would end at "ep".
            message.Data["reforge_prices"] = {{std::string("ep\0ic", 5), 20}};
        });
        Refresh();
        Play().Wait(2);
    }
    EXPECT_EQ(Belongings::Coins(), coins);
    EXPECT_EQ(prices(), pricesBefore);
    Refresh();
    Play().Wait(2);
    ExpectClientAgreesWithServer();
}

TEST_F(MutatedInput, ALinkEitherOffersADuelWithANewFriendOrChangesNothing)
{
    constexpr int Links = 300;
    options.platform.camera = "none";
    LaunchToMenu();
    const auto pack = [](const std::string& json) { return "skarn://invite?v=100#" + DeepLinkData().PackData(json); };

    int accepted = 0;
    for (int count = 0; count < Links; ++count) {
        const std::string link = mutator.SpoiledText({{"UserId", "bo"}, {"Nickname", "Bo"}, {"IconIndex", 2}}, pack);
        DeepLinkManager::Instance()->OnDeepLinkReceived(link);
        // Friend and question must come together: a friend added without a popup fails, and so
        // does a popup without a friend.
        ASSERT_EQ(FriendCount(), UIManager::IsPopupShow(EPopupType::TwoButtonsPopup) ? 1u : 0u) << link;
        if (FriendCount() > 0) {
            ++accepted;
            Play().Tap("TwoButtonsPopup/secondButton").Wait(0.3f);
            // Removed so that the next link starts from zero friends again, which the assertion
            // above relies on.
            LocalPlayerProfile::Instance()->DeleteFriendProfile(
                std::string(LocalPlayerProfile::Instance()->FriendProfilesList().front().Id));
        }
    }
    // At least one acceptance shows that sound links get through; fewer than 150 of 300 shows that
    // the spoiling has an effect.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, Links / 2);
}

TEST_F(MutatedInput, EveryScannedCodeIsAnswered)
{
    constexpr int CodesOfEachKind = 12;
    LaunchToMenu();

    Play().Tap("scanButton");
    Require("the scanner", ScannerCardQr::IsReady);
    for (int count = 0; count < CodesOfEachKind; ++count) {
        const std::string code =
            mutator.SpoiledText("002", [](const std::string& number) { return "SKARN-" + number + "-0001"; });
        SCOPED_TRACE(code);
        Recognize(*ScannerCardQr::Instance(), code);
        Play().Tap("OneButtonPopup/button").Wait(0.3f);
    }
    ReturnToMenu();
    ExpectClientAgreesWithServer();

    Play().Tap("MainMenuScreen/playButton").Tap("duelModeBtn");
    for (int count = 0; count < CodesOfEachKind; ++count) {
        // The ids run from bo0 to bo11, since friends are not deleted here and a repeated id might
        // not raise the count.
        const std::string code =
            mutator.SpoiledText({{"Icon", 4}, {"Nickname", "Bo"}, {"Id", fmt::format("bo{}", count)}},
                [](const std::string& json) { return EncodeBase64(json); });
        SCOPED_TRACE(code);
        if (UIManager::TopScreenType() == EScreenType::FriendsListScreen)
            Play().Tap("playBtn").Tap("scanBtn");
        Require("the scanner", ScannerQr::IsReady);
        const std::size_t friends = FriendCount();
        Recognize(*ScannerQr::Instance(), code);
        // The count tells which popup to expect: a rise from 3 to 4 means the question with two
        // buttons, no rise means the refusal with one.
        Play().Tap(FriendCount() > friends ? "TwoButtonsPopup/secondButton" : "OneButtonPopup/button").Wait(0.5f);
    }
    ReturnToMenu();
}

} // namespace
} // namespace Skarn
