/*
 * Drives the client's real battle session from the other side: the test speaks as the room and
 * checks what the session stores, announces and sends back. Setup puts a scripted room in place of
 * the solo one and hangs listeners on each battle that becomes ready, so that endings and
 * blessings collect in the fixture. A case joins, changes the room's players where needed, and
 * sends messages through Hear, which also plays the time in which they are taken. The room, the
 * battle factory and the listeners must be in place before a match is created.
 */
#include "core/helpers/BinaryDate.h"
#include "net/battle/BattleManager.h"
#include "net/protocol/MessageHelpers.h"
#include "net/protocol/RoomTypes.h"
#include "tests/net/ClientTest.h"
#include "tests/support/ScriptedRoom.h"

namespace Skarn {
namespace {

using enum EServerFlags;
using testing::ElementsAre;
using testing::IsEmpty;

/// The real session in a room that the test speaks for.
struct BattleRoomSession : ClientTest {
    void SetUp() override
    {
        LogIn();
        ScriptedRoom::Replace(sandbox->Rooms(), RoomTypes::SOLO);
        Server().SetBattleFactory(BattleManager::CreateBattle);
        // Each match has a session of its own, so the handlers are added anew whenever one becomes
        // ready, while this outer handler is added once.
        BattleManager::onBattleReady.Add(&listener, [this](BattleManager& session) {
            session.onBattleTerminated.Add(&listener, [this, &session](const std::string& reason) {
                // A lost session is recorded as "lost" whatever reason it gives, so that cases can
                // tell it from an ending with a reason of its own.
                endings.push_back(session.IsLost() ? "lost" : reason);
                BattleManager::EndBattle(true); // As a game mode does.
            });
            session.onBlessEvent.Add(&listener, [this](const BlessEventData& event) { blessings.push_back(event); });
        });
    }

    void CreateMatch()
    {
        Server().CreateSoloMatch({}, {}, {{"dungeon", "2"}, {"stage", "0"}});
        ASSERT_TRUE(PlayUntil(BattleManager::IsReady));
    }

    void Join()
    {
        // The players are filled in after the connection. Changing them later sends nothing by
        // itself: a case changes them and then lets the session hear a message.
        CreateMatch();
        ASSERT_TRUE(PlayUntil([] { return Session().IsConnected(); }));
        Room().players = {
            ScriptedRoom::Participant(Me(), "TeamA", "elf_01"), ScriptedRoom::Participant("bot", "TeamB")};
    }

    void Hear(EMessageType type, Json payload = Json::object(), EServerFlags flags = None)
    {
        // The 0.2 seconds played give the session time to take the message and the room time to
        // hear an answer.
        Room().Say(type, std::move(payload), flags);
        Play(0.2f);
    }

    ScriptedRoom& Room() { return *ScriptedRoom::Find(sandbox->Rooms(), RoomTypes::SOLO); }
    static BattleManager& Session() { return *BattleManager::Instance(); }
    static std::string Me() { return ServerManager::UserId(); }

    std::vector<std::string> endings;
    std::vector<BlessEventData> blessings;
};

TEST_F(BattleRoomSession, JoinsWithItsPermitsAndLevelAndFollowsTheState)
{
    Join();
    const RoomPlayer& player = *Room().JoinedPlayers().front();
    EXPECT_TRUE(player.Allows("allow_parallel") && player.Allows("allow_compression"));
    EXPECT_EQ(player.JoinData().at("dungeon"), "2");
    EXPECT_EQ(player.JoinData().at("stage"), "0");

    const QDateTime serverTime = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    Room().players[0]["stats"] = R"({"wins": 2, "energy": 7})";
    Room().players[0]["bless_data"] = {{"gain", 1.5}};
    // The state is written out here because it has to carry a chosen time. It travels as JSON text
    // inside the payload, not as a nested object.
    Hear(EMessageType::Verify,
        {{"state", WriteJson({{"time", BinaryDate::FromDateTime(serverTime)}, {"players", Room().players}})}});
    // Hear has already played 0.2 seconds, so about 2.2 have passed since the state was sent, and
    // secsTo cuts that to 2.
    Play(2);
    EXPECT_EQ(serverTime.secsTo(BattleManager::ServerTimeUTC()), 2);
    EXPECT_EQ(Session().GetMyProfile()->FighterId(), "elf_01");
    EXPECT_EQ(Session().GetMyProfile()->BlessData.Gain, 1.5f);
    EXPECT_EQ(Session().GetOpponetProfile()->Id(), "bot");

    // A state without them takes the fighter and the blessing away, but leaves the statistics.
    Room().players[0] = ScriptedRoom::Participant(Me(), "TeamA");
    Hear(EMessageType::Verify);
    EXPECT_FALSE(Session().GetMyProfile()->HasFighter());
    EXPECT_EQ(Session().GetMyProfile()->BlessData.Gain, 1);
    EXPECT_EQ(Session().GetMyProfile()->Energy, 7);

    // The bot belongs to TeamB, so a departure that names TeamA must not remove it. Only the
    // matching pair of user and team does.
    Hear(EMessageType::Left, {{"user_id", "bot"}, {"team_id", "TeamA"}});
    EXPECT_TRUE(Session().HasPlayer("bot"));
    Hear(EMessageType::Left, {{"user_id", "bot"}, {"team_id", "TeamB"}});
    EXPECT_FALSE(Session().HasPlayer("bot"));
}

TEST_F(BattleRoomSession, AMalformedMessageRaisesNothingAndTheBattleGoesOn)
{
    Join();
    std::vector<std::string> requests;
    Session().onFighterRequested.Add(
        &listener, [&](const auto& participant) { requests.push_back(participant->Id()); });
    Session().onNewRound.Add(&listener, [](const BattleRound&) { ADD_FAILURE(); });

    // Four kinds of damage: a team that does not exist, a state that is not JSON, a round without
    // winner or loser, and blessing settings whose curve is text that holds no bytes. The last
    // must not even be acknowledged, hence the empty list of what the room heard.
    Hear(EMessageType::Choose, {{"player_id", Me()}, {"team_id", "TeamZ"}});
    Hear(EMessageType::Choose, {{"player_id", Me()}, {"state", "{broken"}});
    Hear(EMessageType::Round, {{"round", 7}});
    Hear(EMessageType::Bless, {{"version", 1}, {"curve", "no bytes"}}, FlagRDY);
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(Room().heard, IsEmpty());

    // A sound message of the same type shows that the silence above came from the damage and not
    // from a dead handler.
    Hear(EMessageType::Choose, {{"player_id", "newcomer"}, {"team_id", "TeamB"}});
    EXPECT_THAT(requests, ElementsAre("newcomer"));
}

TEST_F(BattleRoomSession, AReliableMessageOfAnUnknownTypeIsConfirmedAndTheNextIsTaken)
{
    Join();
    std::vector<std::string> requests;
    Session().onFighterRequested.Add(
        &listener, [&](const auto& participant) { requests.push_back(participant->Id()); });
    // Drops the lines logged while joining, so that the count below covers this message alone.
    logged.clear();

    Room().SayUnknown("Bogus", {{"player_id", Me()}});
    Hear(EMessageType::Choose, {{"player_id", "bot"}, {"team_id", "TeamB"}});
    Play(1);
    // After a further second there is one request and one log line: the unknown message did not
    // come again, and it did not hold up the one behind it.
    EXPECT_THAT(requests, ElementsAre("bot"));
    EXPECT_EQ(CountLogged("of unknown type 'Bogus'"), 1);
    EXPECT_TRUE(Session().IsConnected());
}

TEST_F(BattleRoomSession, AMessageThatCannotBeReadLeavesTheStateAsItWas)
{
    Join();
    Hear(EMessageType::Verify);
    ASSERT_EQ(Session().GetMyProfile()->FighterId(), "elf_01");
    const auto health = [] { return Session().GetMyProfile()->Fighter->Health.MinValue; };

    // From here on the room's state differs from the one held, so a health that stays at 100 shows
    // that no part of the new state was taken.
    Room().players[0]["fighter"] = ScriptedRoom::Fighter("elf_01", 0);
    Hear(EMessageType::Round, {{"winner_id", "bot"}, {"loser_id", Me()}, {"round", "notalist"}});
    EXPECT_EQ(health(), 100) << "a round that cannot be read is dropped with its state";

    // One bad entry spoils the whole state: the stranger is not added, and the changed fighter
    // beside it is not taken either.
    Room().players.push_back({{"user_id", "stranger"}, {"team_id", {{"name", "TeamA"}}}});
    Hear(EMessageType::Verify);
    EXPECT_EQ(health(), 100) << "so is a state with an entry that names no team";
    EXPECT_FALSE(Session().HasPlayer("stranger"));
}

TEST_F(BattleRoomSession, AnswersAPingWithItsId)
{
    Join();
    RoomPlayer& player = *Room().JoinedPlayers().front();
    // The first message lacks the Ping flag and must get no answer, so two messages lead to
    // exactly one reply.
    player.SendRaw(MessageHelpers::CreateRawMessage(EMessageType::Icmp, 5));
    player.SendRaw(MessageHelpers::CreateRawMessage(EMessageType::Icmp, 6, Ping));
    Play(0.2f);
    ASSERT_EQ(Room().heard.size(), 1u);
    EXPECT_EQ(Room().heard[0].Flags, Pong | RawData);
}

TEST_F(BattleRoomSession, AcknowledgesTheBlessingSettingsThatItHolds)
{
    Join();
    const Bytes curve = MessageHelpers::CompressData(R"({"scale_move_count": 2.5})");
    const Bytes garbage{1, 2, 3};
    const struct {
        const char* what;
        Json offer;
        unsigned acknowledged;
        Bytes shown;
    } steps[] = {
        {"settings without a version", {{"data", curve}}, 0, curve},
        {"which were not cached", {{"version", 7}}, 0, {}},
        {"corrupt settings", {{"version", 6}, {"curve", garbage}}, 6, garbage},
        {"which do not count as held", {{"version", 6}}, 0, {}},
        {"new settings", {{"version", 7}, {"curve", curve}}, 7, curve},
        {"from the cache", {{"version", 7}}, 7, curve},
        {"an outdated cache", {{"version", 8}}, 7, {}},
    };
    // Each step is copied, because its offer is completed below while the table is const.
    for (auto step : steps) {
        SCOPED_TRACE(step.what);
        blessings.clear();
        step.offer.update({{"player_id", Me()}, {"fighter_id", "elf_01"}});
        Hear(EMessageType::Bless, step.offer, FlagRDY | FlagRUN);
        EXPECT_EQ(Room().heard.back().Data, Json({{"version", step.acknowledged}, {"player_id", Me()}}));
        EXPECT_EQ(blessings.empty() ? Bytes() : blessings.back().Data, step.shown);
    }

    Session().SendBlessResult(Session().GetMyProfile(), 0.25f);
    Play(0.2f);
    EXPECT_THAT(BlessingHelper::UnpackBlessData(Room().heard.back().Data.at("data").get<std::string>()),
        ElementsAre(0.25f, 0.25f));
}

TEST_F(BattleRoomSession, TheProfileHasTakenTheResultWhenItIsAnnounced)
{
    Join();
    int announcedXp = 0;
    // The experience is read inside the handler and not after it, so 40 proves that the profile
    // was updated before the event was raised.
    Session().onEndBattle.Add(&listener, [&](const BattleResultStruct&) { announcedXp = Profile().TotalXP(); });
    Hear(EMessageType::Result,
        ToJson(BattleResultStruct{Me(), BattleRankStruct{.Level = 1, .TotalXP = 40, .SoloRank = {40}}}));
    EXPECT_EQ(announcedXp, 40);
}

TEST_F(BattleRoomSession, EndsOnceByEachPath)
{
    Join();
    // Called with false, this sends Terminate to the room, and the ending recorded is the reason
    // in the room's own Terminate.
    BattleManager::EndBattle(false);
    Play(0.2f);
    EXPECT_EQ(Room().heard.back().Code, EMessageType::Terminate);
    Hear(EMessageType::Terminate, {{"reason", "left"}});
    EXPECT_FALSE(BattleManager::IsReady());
    EXPECT_THAT(loggedErrors, IsEmpty());

    Join();
    // The heartbeat error and the closed room together may leave only one "lost" for this match.
    Session().OnBackendError({EBackendErrorCode::HeartbeatFailed, "Not fatal"});
    Room().Close("Gone");
    Play(0.2f);

    sandbox->Faults().FailNext("joinRoom", EBackendErrorCode::RoomIsFull);
    // Join would wait for a connection that a full room never grants, so the match is only
    // created. Unlike a network issue, this error ends the battle at once.
    CreateMatch();
    Play(0.2f);
    EXPECT_THAT(endings, ElementsAre("left", "lost", "lost"));
    EXPECT_EQ(Server().CurrentBattle(), nullptr);
}

TEST_F(BattleRoomSession, RejoinsAfterANetworkIssueButNotForever)
{
    sandbox->Faults().FailNext("joinRoom", EBackendErrorCode::NetworkIssue);
    Join();
    EXPECT_THAT(endings, IsEmpty());

    BattleManager::EndBattle(true);
    CreateMatch();
    logged.clear();
    EXPECT_TRUE(PlayUntil(
        [this] {
            // The condition arms the fault again at each check, so every new attempt to join fails
            // until the session gives up.
            sandbox->Faults().FailNext("joinRoom", EBackendErrorCode::NetworkIssue);
            return !BattleManager::IsReady();
        },
        15));
    EXPECT_GT(CountLogged("Rejoining battle"), 10);
    // The empty reason belongs to the first match, ended above by EndBattle(true), and "lost" to
    // the second, which ran out of attempts.
    EXPECT_THAT(endings, ElementsAre("", "lost"));
}

} // namespace
} // namespace Skarn
