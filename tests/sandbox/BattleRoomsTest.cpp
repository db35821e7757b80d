/*
 * Plays whole battles through the sandbox's client interface, with scripted peers in place of
 * people, and checks both the messages they receive and what the accounts hold afterwards. A test
 * creates a room, joins it, and lets Until or ResultOf move the clock in small steps until the
 * awaited message is there. Pass settles outstanding work around each step, which lets tests check
 * what has or hasn't happened at a given moment. The script hook affects peers that join after it
 * is set, so it must be assigned before the Join it is meant for.
 */
#include "core/helpers/BinaryDate.h"
#include "data/battle/BattleResultStruct.h"
#include "data/records/FullServiceData.h"
#include "net/protocol/CompressHelper.h"
#include "net/protocol/RoomTypes.h"
#include "sandbox/battle/progress/Campaign.h"
#include "sandbox/battle/rules/RoundRules.h"
#include "tests/sandbox/SandboxTest.h"
#include "tests/sandbox/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <set>

namespace Skarn {
namespace {

using enum EMessageType;
using testing::ElementsAre;

class BattleRooms : public SandboxTest {
protected:
    using Connection = std::shared_ptr<IRoomConnection>;

    BattleRooms()
    {
        // A test that ran past midnight would earn a second daily reward.
        const QDateTime now = sandbox.Context().Clock.UtcNow();
        // Lands on noon UTC of the next day, 12 to 36 hours ahead, which leaves twelve simulated
        // hours before the date changes again.
        sandbox.Advance(static_cast<double>(now.secsTo(QDateTime(now.date().addDays(1), QTime(12, 0), Qt::UTC))));
    }

    // Logs the user in on the first call and hands back the same client from then on.
    IBackendClient& Client(const std::string& userId)
    {
        if (!m_clients.contains(userId))
            m_clients[userId] = LogIn(userId);
        return *m_clients[userId];
    }

    // The creator is "ann" in every test; other users can only join.
    Outcome<std::string> Create(const std::string& type, const TextMap& data = {})
    {
        auto& rooms = Client("ann").Multiplayer();
        return Await<std::string>([&](auto ok, auto fail) { rooms.CreateRoom({}, type, true, data, ok, fail); });
    }

    Outcome<std::string> CreateDungeon(const std::string& stage, const std::string& level)
    {
        // The room data calls the stage "dungeon" and the level "stage", both counted from zero:
        // "2" and "4" mean the fifth level of the third stage.
        return Create(RoomTypes::SOLO, {{"dungeon", stage}, {"stage", level}});
    }

    std::string CreateDuel()
    {
        // Logs bo in before the room that names both players is created.
        Client("bo");
        return Create(RoomTypes::DUO, {{"json", R"({"allowedIds": ["ann", "bo"]})"}}).result.value();
    }

    ScriptedPeer& Join(const std::string& userId, const std::string& roomId, const TextMap& joinData = {})
    {
        EXPECT_EQ(TryJoin(userId, roomId, joinData), std::nullopt);
        // A successful TryJoin has just appended its peer, so the last one is the newcomer. A
        // refused join appends nothing.
        return m_peers.back();
    }

    std::optional<EBackendErrorCode> TryJoin(
        const std::string& userId, const std::string& roomId, const TextMap& joinData = {})
    {
        TextMap permits = {{"allow_parallel", "True"}, {"allow_compression", "True"}};
        // Insertion leaves existing keys alone, so joinData can add a flag such as "withdraw" but
        // can't change the two permits.
        permits.insert(joinData.begin(), joinData.end());
        auto& rooms = Client(userId).Multiplayer();
        return Await([&](auto ok, auto fail) {
            const auto seat = [&, ok](const Connection& connection) {
                // Runs inside the join callback and ahead of ok, so the peer has its script by the
                // time Await returns.
                script(m_peers.emplace_back(userId, connection, sandbox.Context()));
                ok();
            };
            rooms.JoinRoom(roomId, permits, seat, fail);
        }).error;
    }

    void Pass(double seconds)
    {
        // Called on both sides of the time step: first so that pending work is finished at the old
        // time, then so that whatever the new time set off has arrived before the caller looks.
        const auto settle = [&] { ASSERT_TRUE(StepUntil([&] { return sandbox.IsIdle() && !Engine::Busy::IsAny(); })); };
        settle();
        sandbox.Advance(seconds);
        settle();
    }

    /// Lets time pass until the peer has had `count` messages of that step, and returns the latest.
    const IncomingMessageData& Until(const ScriptedPeer& peer, const std::string& step, int count = 1)
    {
        // Gives up after 1000 steps of 0.25, or 250 simulated seconds. A message that is already
        // there costs no time at all.
        for (int tick = 0; tick < 1000 && peer.Count(step) < count; ++tick)
            Pass(0.25);
        EXPECT_GE(peer.Count(step), count) << step << " after " << testing::PrintToString(peer.Steps());
        return peer.Last(step);
    }

    // The count runs from the moment the peer joined, so a second battle in the same room is
    // awaited with 2; with 1 the call would return the first battle's result at once.
    BattleResultStruct ResultOf(const ScriptedPeer& peer, int count = 1)
    {
        return FromJson<BattleResultStruct>(Until(peer, "Result", count).Data);
    }

    Json AskService(const std::string& key)
    {
        ScriptedPeer& service = Join("ann", Create(RoomTypes::SERVICE).result.value());
        service.Send(Service, {{key, ""}});
        const Json reply = Until(service, "Service").Data;
        // The answer is JSON held as text, hence the second parse. The fallback argument is
        // evaluated before value() runs, so the reply needs text under the key even when it has
        // "data".
        return ParseJson(reply.value("data", reply[key].get<std::string>()));
    }

    // Counts wins across stages: 5 completes the first stage and opens the second, and 14 leaves
    // the last level of the third as the next one. The login comes first, since the edit works on
    // ann's account.
    void SetLevelsWon(int count)
    {
        Client("ann");
        const DungeonsSettings& dungeons = sandbox.Context().Tables.DungeonsSettings();
        sandbox.Accounts().Edit("ann", [&](Account& ann) { Campaign(dungeons, ann.Progress).SetLevelsWon(count); });
    }

    /// Applied to each peer before its first message.
    std::function<void(ScriptedPeer&)> script = [](ScriptedPeer&) {};

private:
    std::map<std::string, std::shared_ptr<IBackendClient>> m_clients;
    // A deque keeps the references that Join returned valid while later joins append more peers.
    std::deque<ScriptedPeer> m_peers;
};

TEST_F(BattleRooms, ADungeonLevelRunsInTheOrderThatTheGameExpects)
{
    ScriptedPeer& ann = Join("ann", *CreateDungeon("0", "0").result);
    const auto round = FromJson<BattleRound>(Until(ann, "Round").Data);
    // Stops half a second before the playback ends, and the next step goes 0.1 seconds past it, so
    // the result must fall between the two.
    Pass(RoundRules::PlaybackTime(round) - 0.5);
    EXPECT_EQ(ann.Count("Result"), 0);
    Pass(0.6);

    // An ASSERT, because the checks below pick messages by position and mean nothing if the order
    // differs.
    ASSERT_THAT(ann.Steps(),
        ElementsAre("Prepare RDY", "Prepare RUN", "Prepare FIN", "Choose", "Service", "Service", "Bless RDY",
            "Bless RDY", "Bless RUN", "Bless FIN", "Ability RDY", "Ability RUN", "Ability FIN", "Round", "Result"));
    for (const IncomingMessageData& message : ann.Received)
        EXPECT_EQ(message.State["players"].size(), 2u);
    EXPECT_EQ(ann.Last("Prepare RUN").Data["data"]["chev_01"], 2);
    EXPECT_EQ(ann.Last("Prepare FIN").Data["pool_size"], 1);
    // Positions 4 and 5 are the two Service messages that follow Choose, one for the player and
    // one for the bot.
    EXPECT_EQ(ann.Received[4].Data["is_ai"], false);
    EXPECT_EQ(ann.Received[5].Data["is_ai"], true);
    EXPECT_EQ(ann.Last("Bless FIN").Data["value"], 2);
    EXPECT_EQ(ann.Last("Ability FIN").Data["data"], R"(["chev_01"])");
    EXPECT_EQ(ann.Last("Ability FIN").Data["energy"], 3);
    EXPECT_EQ(round.Actions[0].ActionId, "activate");
    EXPECT_TRUE(round.InParallelMode);
    EXPECT_EQ(FromJson<FighterDataBase>(ann.Last("Result").State["players"][1]["fighter"]).Health.MinValue, 0);

    // Unpacks the curve and parses it as a client has to, so the check covers the compression as
    // well as the contents.
    const Bytes settings = CompressHelper::UncompressData(ann.Last("Bless RDY").Data["curve"]).value();
    EXPECT_TRUE(BlessingDataProvider(FromJsonText<BlessingRawData>(ToText(settings))).IsPlayable());
}

TEST_F(BattleRooms, AWinPaysWhatItReportsAndARepeatPaysNoChestAgain)
{
    ScriptedPeer& ann = Join("ann", *CreateDungeon("0", "0").result);
    // A copy taken after joining but before any result is in, so that every later difference comes
    // from the battle.
    const Account before = sandbox.Accounts().Get("ann");
    const BattleResultStruct first = ResultOf(ann);
    const BattleRewardStruct& rewards = first.Rewards;

    EXPECT_EQ(first.WinnerId, "ann");
    EXPECT_EQ(first.rank->XPGained, 140);
    ASSERT_EQ(rewards.Chests.size(), 1u);
    const Account after = sandbox.Accounts().Get("ann");
    unsigned coins = 0;
    int knightFragments = 0;
    // Adds up battle, daily and level chest, since the account has to grow by the sum of all
    // three.
    for (const BattleChestStruct& chest : {*rewards.BattleReward, rewards.DailyReward.value(), rewards.Chests[0]}) {
        coins += chest.Coins;
        knightFragments += chest.Shards.contains("chevs") ? chest.Shards.at("chevs") : 0;
        // Asks for more than before rather than an exact count, which also holds when two chests
        // contain the same gear.
        for (const auto& [gearId, count] : chest.Gear)
            EXPECT_GT(after.Gear.at(gearId), before.Gear.contains(gearId) ? before.Gear.at(gearId) : 0);
    }
    EXPECT_EQ(after.Coins, before.Coins + static_cast<int>(coins));
    EXPECT_EQ(after.Fragments[0], before.Fragments[0] + knightFragments);
    EXPECT_EQ(ann.Last("Result").Data["coins"], after.Coins);
    EXPECT_NO_THROW(FromJson<FullServiceData>(ann.Last("Result").Data));

    // Restarts in the same room, so the peer's result count and the wins both equal the battle
    // number. At the first win's 140 XP each, three wins would make 420 and the fourth 560, which
    // passes 500.
    for (int battle = 2; battle <= 4; ++battle) {
        ann.Send(Restart);
        const BattleResultStruct repeat = ResultOf(ann, battle);
        EXPECT_TRUE(repeat.Rewards.Chests.empty());
        EXPECT_FALSE(repeat.Rewards.DailyReward);
        EXPECT_EQ(repeat.rank->SoloRank.Wins, battle);
        // Rank 2 begins at 500.
        EXPECT_EQ(repeat.rank->LevelsGained, battle == 4 ? 1 : 0);
        EXPECT_EQ(repeat.Rewards.RankReward.has_value(), battle == 4);
    }
    // Two in the first battle, as in the sequence test above, and one in each of the three
    // repeats.
    EXPECT_EQ(ann.Count("Bless RDY"), 5) << "the curve is sent only once";
    EXPECT_EQ(AskService("dungeon")["stage_1"]["p"], 1);
}

TEST_F(BattleRooms, APlayerWhoNeverAnswersLosesHeroByHeroAndOpensNothing)
{
    // Must come before the room is created, since a locked level is refused.
    SetLevelsWon(14);
    script = [](ScriptedPeer& peer) { peer.SilentAt = "Bless RUN"; };
    ScriptedPeer& ann = Join("ann", *CreateDungeon("2", "4").result);

    const BattleResultStruct result = ResultOf(ann);
    EXPECT_EQ(result.WinnerId, "bot");
    EXPECT_EQ(result.rank->SoloRank.Loss, 1);
    EXPECT_TRUE(result.Rewards.Chests.empty());
    // One choice for each of the three heroes, who fall one after another.
    EXPECT_EQ(ann.Count("Choose"), 3);
    EXPECT_EQ(ann.Last("Choose").State["players"][0]["last_fighter_id"], "mage_01");
    EXPECT_EQ(ann.Last("Ability FIN").Data["data"], "[]") << "a skill that was not paid for";
    EXPECT_EQ(AskService("dungeon")["stage_3"]["c"], false);
}

TEST_F(BattleRooms, LockedLevelsStrangersAndUnfairTeamsAreTurnedAway)
{
    using enum EBackendErrorCode;
    // A locked level and a stage beyond the last get the same refusal, while a negative level
    // counts as a missing value.
    EXPECT_EQ(CreateDungeon("0", "1").error, AccessDenied);
    EXPECT_EQ(CreateDungeon("9", "0").error, AccessDenied);
    EXPECT_EQ(CreateDungeon("0", "-1").error, MissingValue);
    EXPECT_EQ(Create(RoomTypes::DUO, {{"json", R"({"allowedIds": ["ann", "ann"]})"}}).error, ArgumentOutOfRange);
    EXPECT_EQ(TryJoin("eve", CreateDuel()), AccessDenied);

    const std::string roomId = *CreateDungeon("0", "0").result;
    EXPECT_EQ(TryJoin("bo", roomId), AccessDenied);
    // Gives ann the hero, so that the refusal of titn_08 beside chev_01 below is about the pair:
    // alone, titn_08 is accepted at the end.
    sandbox.Accounts().Edit("ann", [](Account& ann) { ann.Heroes["titn_08"] = {}; });
    // Keeps the peer from sending a team by itself, which leaves that answer to the test.
    script = [](ScriptedPeer& peer) { peer.SilentAt = "Prepare RUN"; };
    ScriptedPeer& ann = Join("ann", roomId);
    Until(ann, "Prepare RUN");

    const std::vector<std::string> unfairTeams[] = {{}, {"chev_02"}, {"nobody"}, {"chev_01", "chev_01"},
        {"titn_08", "chev_01"}, {"chev_01", "mage_01", "orc_01", "elf_01"}};
    for (const std::vector<std::string>& team : unfairTeams) {
        // Read before sending, so that Until waits for a new refusal instead of finding an old
        // one.
        const int refusals = ann.Count("Service");
        ann.Send(Prepare, {{"data", team}}, EServerFlags::FlagFIN);
        EXPECT_EQ(Until(ann, "Service", refusals + 1).Data["is_err"], true);
    }

    ann.Team = {"elf_01", "titn_08"}; // The first is not in the team, so the server asks again.
    ann.Send(Prepare, {{"data", {"titn_08"}}}, EServerFlags::FlagFIN);
    EXPECT_EQ(Until(ann, "Bless RDY").Data["fighter_id"], "titn_08");
    // The first question and one repeat, after which the second hero in Team was taken.
    EXPECT_EQ(ann.Count("Choose"), 2);
}

TEST_F(BattleRooms, LeavingInMidRoundEndsTheRoomAndPaysNothing)
{
    const std::string roomId = *CreateDungeon("0", "0").result;
    ScriptedPeer& ann = Join("ann", roomId);
    const int coins = sandbox.Accounts().Get("ann").Coins;
    Until(ann, "Round");

    // Sent while the round is still playing. The minute that follows would let a late Result show
    // up behind the Terminate.
    ann.Send(Terminate);
    Pass(60);
    EXPECT_EQ(ann.Steps().back(), "Terminate");
    EXPECT_TRUE(StepUntil([&] { return !ann.IsConnected(); }));
    EXPECT_EQ(TryJoin("ann", roomId), EBackendErrorCode::UnknownRoom);
    EXPECT_EQ(sandbox.Accounts().Get("ann").Coins, coins);
}

TEST_F(BattleRooms, BothDuellistsSeeTheSameBattleAndARestartNeedsBoth)
{
    const std::string roomId = CreateDuel();
    // A duel room still admits its players after standing empty for 70 seconds.
    Pass(70);
    ScriptedPeer& bo = Join("bo", roomId);
    Pass(5);
    EXPECT_EQ(bo.Count("Prepare FIN"), 0);
    // Set after bo has joined, so it shapes ann alone: a smaller team and no taps, which leaves
    // her without a blessing and makes bo the winner.
    script = [](ScriptedPeer& peer) {
        peer.Team = {"elf_01", "orc_01"};
        peer.Taps = {};
    };
    ScriptedPeer& ann = Join("ann", roomId);

    EXPECT_EQ(ResultOf(ann).WinnerId, "bo");
    EXPECT_EQ(ResultOf(bo).rank->DuelRank.Wins, 1);
    EXPECT_EQ(ResultOf(ann).rank->DuelRank.Loss, 1);
    EXPECT_EQ(ann.Last("Round").Data, bo.Last("Round").Data);
    // The number describes the other side: bo is told 2, the size of ann's team.
    EXPECT_EQ(ann.Last("Prepare FIN").Data["pool_size"], 3);
    EXPECT_EQ(bo.Last("Prepare FIN").Data["pool_size"], 2);
    EXPECT_EQ(ann.Last("Result").State["players"][0]["user_id"], "ann");
    // A duellist sees blessings, and abilities up to their end, for the own side only. The final
    // Ability message is exempt, as it may concern the rival.
    for (const IncomingMessageData& message : ann.Received) {
        if (message.Code == Bless || (message.Code == Ability && !message.Has(EServerFlags::FlagFIN)))
            EXPECT_EQ(message.Data["player_id"], "ann");
    }

    ann.Send(Restart);
    Pass(5);
    // Still the one from the first battle, as ann's wish alone doesn't start another.
    EXPECT_EQ(ann.Count("Prepare RDY"), 1);
    bo.Send(Restart);
    EXPECT_EQ(ResultOf(bo, 2).rank->DuelRank.Wins, 2);

    // Leaving during the debriefing doesn't disturb ann; the room closes once she asks for a
    // rematch that nobody can join.
    bo.Disconnect();
    Pass(30);
    EXPECT_EQ(ann.Count("Terminate"), 0) << "the debriefing stays";
    ann.Send(Restart);
    Until(ann, "Terminate");
}

TEST_F(BattleRooms, ADuellistWhoVanishesLosesAndTheOthersPanelCloses)
{
    const std::string roomId = CreateDuel();
    ScriptedPeer& ann = Join("ann", roomId);
    // Ann is already seated, so only bo falls silent.
    script = [](ScriptedPeer& peer) { peer.SilentAt = "Bless RUN"; };
    ScriptedPeer& bo = Join("bo", roomId);
    Until(bo, "Bless RUN");
    Pass(3);
    // Ann's blessing isn't closed while bo's is outstanding; it takes the disconnection below to
    // settle the duel.
    EXPECT_EQ(ann.Count("Bless FIN"), 0);

    bo.Disconnect();
    EXPECT_EQ(ResultOf(ann).WinnerId, "ann");
    Pass(60);
    // The result stays the last message even a minute later, with no Terminate after it.
    EXPECT_EQ(ann.Steps().back(), "Result");
    EXPECT_EQ(ann.Count("Bless FIN"), 1);
    // Read from the stored account, because bo was no longer connected to receive a result.
    EXPECT_EQ(sandbox.Accounts().Get("bo").Progress.Values()["rank"]["duel_rank"]["loss"], 1);
    EXPECT_EQ(TryJoin("bo", roomId), EBackendErrorCode::UnknownRoom);
}

TEST_F(BattleRooms, NoDuellistWaitsForEver)
{
    ScriptedPeer& alone = Join("ann", CreateDuel());
    // The wait has to end within the 250 simulated seconds that Until allows.
    EXPECT_EQ(Until(alone, "Terminate").Data["reason"], "opponent_absent");

    const std::string roomId = CreateDuel();
    ScriptedPeer& ann = Join("ann", roomId);
    script = [](ScriptedPeer& peer) { peer.SilentAt = "Choose"; };
    Join("bo", roomId);
    EXPECT_EQ(ResultOf(ann).WinnerId, "ann");
}

TEST_F(BattleRooms, AWithdrawnDuelSendsAwayWhoeverCameAndLetsNobodyIn)
{
    const TextMap withdrawal = {{"withdraw", "True"}};
    const std::string untouched = CreateDuel();
    // Joining with the flag succeeds as a call, yet it removes the room instead of taking a seat,
    // so bo finds nothing to join.
    Join("ann", untouched, withdrawal);
    EXPECT_EQ(TryJoin("bo", untouched), EBackendErrorCode::UnknownRoom);

    const std::string waited = CreateDuel();
    ScriptedPeer& bo = Join("bo", waited);
    Join("ann", waited, withdrawal);
    EXPECT_EQ(Until(bo, "Terminate").Data["reason"], "opponent_withdrew");
    EXPECT_EQ(TryJoin("bo", waited), EBackendErrorCode::UnknownRoom);

    // Once the duel has begun, the flag means nothing.
    const std::string begun = CreateDuel();
    // With both peers silent at their first choice, the duel is still under way when the flag
    // arrives.
    script = [](ScriptedPeer& peer) { peer.SilentAt = "Choose"; };
    ScriptedPeer& rival = Join("bo", begun);
    Join("ann", begun);
    // Ann joins a second time with the flag; the join itself is accepted, and the rival must
    // notice nothing.
    Join("ann", begun, withdrawal);
    Pass(5);
    EXPECT_EQ(rival.Count("Terminate"), 0);
}

TEST_F(BattleRooms, TrainingTakesAnyHeroesBlessesBothSidesByChanceAndCountsForNothing)
{
    script = [](ScriptedPeer& peer) {
        peer.PlaysBothSides = true;
        peer.Team = {"titn_08", "shadow_05", "jinn_04"};
    };
    ScriptedPeer& ann = Join("ann", *Create(RoomTypes::TRAINING).result);

    // The player only watches the blessings: the server waits out the longer of their windows, and no longer.
    Until(ann, "Bless RUN", 2);
    qint64 window = 0;
    for (const IncomingMessageData& message : ann.Received) {
        if (message.Code == Bless && message.Has(EServerFlags::FlagRUN))
            window = std::max(window,
                BinaryDate::ToDateTime(message.Data["time_start"].get<qint64>())
                    .msecsTo(BinaryDate::ToDateTime(message.Data["time_end"].get<qint64>())));
    }
    EXPECT_GT(window, 1000);
    // Half a second before the longer window ends neither blessing may be closed; 0.25 seconds
    // after it both must be.
    Pass(static_cast<double>(window) / 1000 - 0.5);
    EXPECT_EQ(ann.Count("Bless FIN"), 0);
    Pass(0.75);
    EXPECT_EQ(ann.Count("Bless FIN"), 2);

    const BattleResultStruct result = ResultOf(ann);
    // No Prepare and no Ability steps occur in training, unlike in a dungeon level.
    EXPECT_THAT(ann.Steps(),
        testing::Each(testing::AnyOf("Choose", "Service", "Bless RDY", "Bless RUN", "Bless FIN", "Round", "Result")));
    EXPECT_EQ(ann.Received[2].Data["team_id"], "TeamB");
    EXPECT_GE(ann.Count("Round"), 2);
    EXPECT_EQ(ann.Count("Bless RUN"), 2 * ann.Count("Round"));
    EXPECT_EQ(ann.Count("Bless FIN"), 2 * ann.Count("Round"));
    std::multiset<std::string> blessed;
    for (const IncomingMessageData& message : ann.Received) {
        if (message.Code != Bless || !message.Has(EServerFlags::FlagFIN))
            continue;
        const std::string side = message.Data["player_id"];
        blessed.insert(side);
        // Finds the blessed side in the state sent along with the message and compares its gain
        // with the announced value, so that the two can't drift apart.
        for (const Json& player : message.State["players"]) {
            if (player["user_id"] == side)
                EXPECT_EQ(player["bless_data"]["gain"], message.Data["value"]) << "what the server played";
        }
    }
    // Each side is blessed equally often, which together with two blessings a round means once
    // each per round.
    EXPECT_EQ(blessed.count("ann"), blessed.count("sparring_partner"));
    EXPECT_EQ(result.rank->TotalXP, 0);
    EXPECT_FALSE(result.Rewards.BattleReward);
    ann.Send(Terminate);
    Until(ann, "Terminate");
}

TEST_F(BattleRooms, ProgressClosesLaterStagesAndTheDailyRewardReturnsWithinADay)
{
    SetLevelsWon(5);
    // "p" is the next level's index: 0 in a stage just opened, held at the last index 4 in a
    // completed one, and -1 in a closed one.
    EXPECT_EQ(AskService("dungeon"), ParseJson(R"({
            "stage_1": {"i": 0, "p": 4, "t": 5, "o": true, "c": true},
            "stage_2": {"i": 1, "p": 0, "t": 5, "o": true, "c": false},
            "stage_3": {"i": 2, "p": -1, "t": 5, "o": false, "c": false}})"));

    EXPECT_EQ(AskService("daily_reward")["gain"], true);
    ResultOf(Join("ann", *CreateDungeon("0", "0").result));
    const Json taken = AskService("daily_reward");
    const qint64 wait = sandbox.Context().Clock.UtcNow().secsTo(BinaryDate::ToDateTime(taken["data"]));
    EXPECT_EQ(taken["gain"], false);
    EXPECT_THAT(wait, testing::AllOf(testing::Ge(0), testing::Le(24 * 3600)));
    // One second past the announced moment, when the reward must be on offer again.
    Pass(static_cast<double>(wait + 1));
    EXPECT_EQ(AskService("daily_reward")["gain"], true);
}

} // namespace
} // namespace Skarn
