/*
 * Drives whole battles through the running client while the test plays the server: a fixture says
 * protocol messages as the room, lets a little time pass, and the test checks the HUD, the stand,
 * the popups and what the client sent back. The fixtures build on one another, from a bare room
 * over a duel in its room to a duel with both teams chosen, with a dungeon level as a second
 * branch. They share the scripted room, whose player state a test edits before it says the message
 * that should make the client read it. Waits add up across calls, so many checks rest on the sum
 * of the seconds since a given message.
 */
#include "ar/stand/StandBattleField.h"
#include "core/helpers/BinaryDate.h"
#include "core/localization/ScriptLocalization.h"
#include "data/blessing/BlessingDataProvider.h"
#include "net/ServerManager.h"
#include "net/protocol/MessageHelpers.h"
#include "net/protocol/RoomTypes.h"
#include "net/requests/GameRequestData.h"
#include "screens/hud/BattleHUD.h"
#include "tests/support/ScriptedRoom.h"
#include "tests/support/journey/FaultJourney.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using enum EServerFlags;
using testing::ElementsAre;
using testing::IsEmpty;

/// The longest that a step may keep a client waiting, with the margin that the client allows.
constexpr float SilenceLimit = 240;

/// A battle in a room of the given type, for which the test speaks as the server.
struct ScriptedBattle : FaultJourney {
    // The pointer is kept, not the text, so the string must outlive the fixture. The fixtures here
    // pass constants of RoomTypes.
    explicit ScriptedBattle(const char* roomType)
        : m_roomType(roomType)
    {
    }

    // Looks the room up afresh on each call and dereferences the result, so a room of this type
    // must exist by then. The derived fixtures wait for it with Require before their first call.
    ScriptedRoom& Room() { return *ScriptedRoom::Find(sandbox.Rooms(), m_roomType); }
    // The cast is to a reference, so a HUD of another type throws std::bad_cast instead of giving
    // null.
    static BattleHUD& Hud() { return dynamic_cast<BattleHUD&>(BattleController::Hud()); }

    /// Says a message as the room and gives the client a moment to take it.
    void Hear(EMessageType type, Json payload = Json::object(), EServerFlags flags = None)
    {
        // Emptied before the message goes out, so that what stands in the list afterwards was sent
        // since this message. Tests rely on it when they read heard.at(0) or wait until the list
        // is no longer empty; an answer that matters has to be checked before the next Hear.
        Room().heard.clear();
        Room().Say(type, std::move(payload), flags);
        // These 0.3 seconds count towards the timings in the tests: Hear followed by Wait(1.4f)
        // looks at the client 1.7 seconds after the message.
        Play().Wait(0.3f);
    }

    /// Opens the menu, with the room's type served by the test from then on.
    void SetUp() override
    {
        // The order matters: the option is set before the launch that uses it, the id is asked for
        // once the client is up, and the room type is replaced before a room of that type is
        // created.
        options.platform.camera = "none";
        LaunchToMenu();
        me = UserId();
        ScriptedRoom::Replace(sandbox.Rooms(), m_roomType);
    }

    // Empty until SetUp has launched the client, so messages and states that name the player can
    // be built only after that.
    std::string me;

private:
    const char* m_roomType;
};

/// A duel against a server that the test speaks for, so that it can be early, late or wrong. It starts in the room,
/// before the heroes are offered.
struct ScriptedDuel : ScriptedBattle {
    ScriptedDuel()
        : ScriptedBattle(RoomTypes::DUO)
    {
    }

    void SetUp() override
    {
        ScriptedBattle::SetUp();
        EnterRoom();
    }

    // Kept apart from SetUp so that a test can go back to the menu and enter another room. Besides
    // the first launch, AnOfferOfHeroesThatCannotBeReadEndsInTheErrorPopup calls it after each
    // error.
    void EnterRoom()
    {
        // The counter is raised first, so the rooms of one test are "duel1", "duel2" and so on,
        // and a second entry does not meet the id of the first.
        const std::string roomId = "duel" + std::to_string(++m_rooms);
        sandbox.Rooms().Create({sandbox.Context(), roomId, RoomTypes::DUO, me});
        GameRequestData invitation;
        invitation.RequestType = ERequestType::Invite;
        // Request is empty at first; emplace creates it and the battle's data is written straight
        // into its Data.
        BattleData(EBattleMode::ARDuo, roomId, TextMap()).ExportTo(invitation.Request.emplace().Data);
        GameManager::Instance()->StartDuelMode(invitation);
        Require("the room", [this] { return ScriptedRoom::Find(sandbox.Rooms(), RoomTypes::DUO) != nullptr; });
        // The order is a rule for the rest of the duel tests: index 0 is the opponent in TeamA,
        // index 1 is the player in TeamB. Announce and the tests that edit a state write to these
        // positions.
        Room().players = {ScriptedRoom::Participant("bo", "TeamA"), ScriptedRoom::Participant(me, "TeamB")};
    }

    // Puts a fighter on the table as the server would. The room's state is changed first and the
    // message said second, so the client finds the new fighter in the state when the message
    // reaches it. The whole entry is replaced, which drops fields such as "last_fighter_id" that a
    // test had added.
    void Announce(const std::string& player, const std::string& fighter)
    {
        const std::string team = player == me ? "TeamB" : "TeamA";
        Room().players[player == me ? 1 : 0] = ScriptedRoom::Participant(player, team, fighter);
        Hear(EMessageType::Service,
            {{"code", "Choose"}, {"player_id", player}, {"team_id", team}, {"fighter_id", fighter}});
    }

    // Asks the player for a fighter, lets the client choose, and then confirms both sides. The
    // wait ends with the first message the client sends after the request, because Hear has just
    // emptied the list. The fighters come from the two announcements, chev_01 for the player and
    // orc_01 for the opponent.
    void PlaceBothFighters()
    {
        Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", "TeamB"}});
        FightUntil("my choice", [this] { return !Room().heard.empty(); });
        Announce(me, "chev_01");
        Announce("bo", "orc_01");
    }

    /// A blow of 30 that takes two seconds, and a death that takes two more.
    BattleRound RoundWonBy(const std::string& winner) const
    {
        const std::string loser = winner == me ? "bo" : me;
        BattleAction blow;
        blow.AttackerState = FromJson<RADaziderData>(ScriptedRoom::Fighter(winner == me ? "chev_01" : "orc_01", 100));
        blow.DefenderState = FromJson<RADaziderData>(ScriptedRoom::Fighter(winner == me ? "orc_01" : "chev_01", 80));
        blow.ActionId = "attack_1";
        blow.OwnerId = winner;
        blow.ActionType = EEffectType::Damage;
        blow.ActionValue = 30;
        blow.Duration = 2;

        // The copy keeps the two seconds of the blow. The states are swapped because the loser
        // owns the death, so its state has to stand on the attacker's side.
        BattleAction death = blow;
        std::swap(death.AttackerState, death.DefenderState);
        death.ActionId = "death";
        death.OwnerId = loser;
        BattleRound round;
        round.WinnerId = winner;
        round.LoserId = loser;
        round.Actions = {blow, death};
        return round;
    }

private:
    int m_rooms = 0;
};

/// The same, once both teams are in.
struct BattleFlow : ScriptedDuel {
    // Leaves the duel with two heroes chosen and an empty table: the offer goes out under RUN, the
    // team is picked, and FIN closes the selection. The fighters' counts in the tests start from
    // this pool of 2, so one fall shows as "1".
    void SetUp() override
    {
        ScriptedDuel::SetUp();
        Hear(EMessageType::Prepare, {{"tokens", 4}, {"pool_size", 2}, {"data", {{"chev_01", 2}, {"elf_01", 2}}}},
            FlagRUN);
        PickTeam({"chev_01", "elf_01"});
        Hear(EMessageType::Prepare, {{"pool_size", 2}}, FlagFIN);
    }
};

// Two ways in which messages overtake the four-second round. A new opponent announced 0.3 seconds
// into it cuts it short: the orc is gone and counted, though its blow was not shown. A request for
// the player's next fighter, by contrast, waits for the round to finish.
TEST_F(BattleFlow, TheFallenGiveWayEvenWhenTheServerIsAhead)
{
    PlaceBothFighters();
    Hear(EMessageType::Round, ToJson(RoundWonBy(me)));
    Announce("bo", "mage_01");
    Play().Wait(2);
    EXPECT_THAT(FightersOnTable(), ElementsAre("chev_01", "mage_01"));
    EXPECT_EQ(Hud().enemySide.fightersNumber.numberText.Text(), "1");
    EXPECT_EQ(Hud().enemySide.healthBar.Value(), 100) << "a blow of the round that was cut short must not land";

    Hear(EMessageType::Round, ToJson(RoundWonBy("bo")));
    Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", "TeamB"}});
    // About 0.6 seconds of the second round have passed here, so the choice must still be held
    // back. It opens once chev_01 has fallen and left the table, which is why elf_01 is the hero
    // sent below.
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::YourTeamPopup));
    WaitFor(EPopupType::YourTeamPopup);
    EXPECT_THAT(FightersOnTable(), ElementsAre("mage_01"));
    FightUntil("my choice", [this] { return !Room().heard.empty(); });
    EXPECT_EQ(Room().heard.back().Data, Json({{"fighter_id", "elf_01"}, {"team_id", "TeamB"}}));
}

// Measures the pause between the end of the last round and the debriefing, with a round whose
// actions overlap, and then checks that the end of the room leaves the debriefing standing.
TEST_F(BattleFlow, TheDebriefingComesThreeSecondsAfterTheLastRound)
{
    PlaceBothFighters();
    // Without "round" there are no actions to play, so no round may remain current. Otherwise the
    // next one would have something to wait for.
    Hear(EMessageType::Round, {{"winner_id", me}, {"loser_id", "bo"}});
    EXPECT_EQ(CurrentBattle().LastBattleRound(), nullptr) << "a round without actions ends at once";

    BattleRound round = RoundWonBy(me);
    // One after the other the actions would take 4 seconds and the debriefing would come at about
    // 7. The checks below look 0.3 + 0.3 + 4.6 = 5.2 and then 5.8 seconds after the round was
    // said; less the three seconds of pause, the round must have ended between 2.2 and 2.8
    // seconds.
    round.InParallelMode = true;
    round.Actions[0].ParallelAction = {0, 0.5f};
    Hear(EMessageType::Round, ToJson(round));
    Hear(EMessageType::Result, {{"winner_id", me}});
    Play().Wait(4.6f);
    EXPECT_NE(UIManager::TopScreenType(), EScreenType::DebriefingScreen);
    Play().Wait(0.6f);
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::DebriefingScreen);
    EXPECT_TRUE(CurrentBattle().IsBattleWin());

    // The room's end finishes the game mode but must not take the debriefing away from the player.
    Hear(EMessageType::Terminate);
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::DebriefingScreen);
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
}

// The room's state is written directly here, since Announce would also send the message that
// places the fighters. The look comes 0.3 + 1.4 = 1.7 seconds in, still within the first action,
// when the blow has landed: 80 - 30 = 50 for the player, and the attacker's bar keeps its 100.
TEST_F(BattleFlow, BlowsOfUnseenFightersStillMoveTheDefendersBar)
{
    // The server has the fighters on its table, and this phone has not placed them yet.
    Room().players = {
        ScriptedRoom::Participant("bo", "TeamA", "orc_01"), ScriptedRoom::Participant(me, "TeamB", "chev_01")};
    Hear(EMessageType::Round, ToJson(RoundWonBy("bo")));
    Play().Wait(1.4f);
    EXPECT_EQ(Hud().mySide.healthBar.Value(), 50);
    EXPECT_EQ(Hud().enemySide.healthBar.Value(), 100);
}

// Covers offers that leave the player nothing to decide: blessings whose settings are no good, and
// super-skills of which none has to be chosen by hand. The server still waits for an answer, so
// the client must send one without opening a panel or a button.
TEST_F(BattleFlow, OffersThatCannotBeUsedAreAnsweredWithoutThePlayer)
{
    // Fills in all the other settings properly, so that a rejection can be put down to the curve
    // alone.
    const auto curve = [](std::vector<KeyFrame> keys) {
        return MessageHelpers::CompressData(ToJsonText(BlessingRawData{.Curve = LocalCurve(std::move(keys)).ToJSON(),
            .Zones = R"([{"width": 0.5}, {"width": 0.2}])",
            .Speed = 1,
            .ScaleMoveCount = 2}));
    };
    // In turn: bytes that CompressData did not produce, settings with neither keys nor zones, a
    // curve of a single key, and a curve whose two keys both begin with 0.5.
    const Bytes unusable[] = {
        {1, 2, 3},
        MessageHelpers::CompressData(R"({"curve": "[]", "zones": "[]"})"),
        curve({{0, 0, 0, 0, 0, 0}}),
        curve({{0.5f, 0, 0, 0, 0, 0}, {0.5f, 1, 0, 0, 0, 0}}),
    };
    for (const Bytes& settings : unusable) {
        // RDY brings the settings and RUN starts the blessing. Since the second Hear empties the
        // list, the answer checked below was sent after RUN and is not a reply to RDY.
        Hear(EMessageType::Bless, {{"player_id", me}, {"data", settings}}, FlagRDY);
        Hear(EMessageType::Bless, {{"player_id", me}}, FlagRUN);
        EXPECT_FALSE(UIManager::IsPanelShow());
        EXPECT_EQ(Room().heard.at(0).Data, Json({{"data", ""}, {"player_id", me}}));
    }

    // RUN without an offer before it: there is nothing to decide on, so the client stays silent
    // rather than sending an empty decision.
    Hear(EMessageType::Ability, {{"player_id", me}}, FlagRUN);
    EXPECT_THAT(Room().heard, IsEmpty());

    // Without "energy" in the message nothing can be paid for. An empty price list gives an answer
    // without "data"; of "free" at 0 and "dear" at 9 just the first is taken. The list travels as
    // a text that holds JSON, not as a JSON array.
    const std::pair<std::string, Json> offers[] = {
        {"{}", {{"player_id", me}}},
        {R"({"free": 0, "dear": 9})", {{"player_id", me}, {"data", R"(["free"])"}}},
    };
    for (const auto& [prices, answer] : offers) {
        Hear(EMessageType::Ability, {{"player_id", me}, {"time", 5}, {"data", prices}}, FlagRDY);
        Hear(EMessageType::Ability, {{"player_id", me}}, FlagRUN);
        EXPECT_FALSE(Hud().superSkillButton.Active());
        EXPECT_EQ(Room().heard.at(0).Data, answer);
    }
}

// An unreadable energy must not sink the whole offer. It is acknowledged and shown with an energy
// of 0, against which chev_01 at a price of 2 stays out of reach.
TEST_F(BattleFlow, AnOfferWhoseEnergyCannotBeReadIsAnsweredWithTheDefault)
{
    PlaceBothFighters();
    Hear(EMessageType::Ability, {{"player_id", me}, {"energy", "lots"}, {"time", 3}, {"data", R"({"chev_01": 2})"}},
        FlagRDY);
    ASSERT_EQ(Room().heard.size(), 1u) << "the offer is acknowledged";
    EXPECT_TRUE(Room().heard[0].Has(FlagACK));

    // This Hear clears the acknowledgement, so the single message expected further down is the
    // decision itself.
    Hear(EMessageType::Ability, {{"player_id", me}}, FlagRUN);
    EXPECT_TRUE(Hud().superSkillButton.Active());
    EXPECT_TRUE(Hud().superSkillButton.disableImage.Active()) << "no energy, the default, buys nothing";
    // With the 0.3 seconds of Hear, 3.8 seconds have passed since RUN, beyond the 3 that the offer
    // allows. The decision has no "data" because nothing was bought.
    Play().Wait(3.5f);
    ASSERT_EQ(Room().heard.size(), 1u) << "the decision is sent when its time is up";
    EXPECT_TRUE(Room().heard[0].Has(FlagFIN));
    EXPECT_EQ(Room().heard[0].Data, Json({{"player_id", me}}));
}

// A lost round leaves the client without the fall it described, so the next state has to supply
// it. The test follows that through the bar, the stand, the hero's availability and the count, and
// then brings in the next hero to see that no trace of the fallen one stays on its place.
TEST_F(BattleFlow, AfterARoundThatCannotBeReadTheNextStateSetsTheHudAndTheStandRight)
{
    PlaceBothFighters();
    Hear(EMessageType::Round, ToJson(RoundWonBy(me)));
    Announce("bo", "mage_01");
    Play().Wait(5);
    ASSERT_THAT(FightersOnTable(), ElementsAre("chev_01", "mage_01"));

    // The round in which chev_01 falls cannot be read; the state that comes with the request for the next fighter
    // names none for this player any more.
    Room().players[1]["fighter"] = ScriptedRoom::Fighter("chev_01", 0);
    // "round" is a text where a list of actions is expected, which makes the round unreadable
    // although its winner and loser can be read.
    Hear(EMessageType::Round, {{"winner_id", "bo"}, {"loser_id", me}, {"round", "notalist"}});
    Room().players[1] = ScriptedRoom::Participant(me, "TeamB");
    // The entry no longer has a fighter, so this field is what still tells the client which hero
    // fell. It must be set after the line above, which replaces the whole entry.
    Room().players[1]["last_fighter_id"] = "chev_01";
    Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", "TeamB"}});
    WaitFor(EPopupType::YourTeamPopup);
    Play().Screenshot("after-an-unreadable-round");
    EXPECT_EQ(Hud().mySide.healthBar.Value(), 0) << "the fallen hero is not shown alive";
    EXPECT_THAT(FightersOnTable(), ElementsAre("mage_01"));
    EXPECT_FALSE(CurrentBattle().IsCanUseFighter("chev_01"));
    EXPECT_EQ(Hud().mySide.fightersNumber.numberText.Text(), "1");

    Play().Tap("YourTeamPopup/elf_01/button");
    FightUntil("my choice", [this] { return !Room().heard.empty(); });
    EXPECT_EQ(Room().heard.back().Data, Json({{"fighter_id", "elf_01"}, {"team_id", "TeamB"}}));
    Announce(me, "elf_01");
    Play().Wait(2).Screenshot("the-next-hero-after-an-unreadable-round");
    EXPECT_THAT(FightersOnTable(), ElementsAre("elf_01", "mage_01"));
    // Asks the stand itself for the figure on the player's place, so a leftover chev_01 there
    // would show even if the list of fighters were right.
    const Character* standing = StandBattleField::Instance()->MyCharacterContainer().Character();
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->CharId(), "elf_01");
    EXPECT_EQ(Hud().mySide.healthBar.Value(), 100);
}

// Plays two blows on the same defender with different maximums, to show that the bar takes its
// maximum from the state of the action being played and does not keep the one it started with.
TEST_F(BattleFlow, EachActionsStateSetsTheMaximumOfTheBarItHits)
{
    PlaceBothFighters();
    // A skill has lowered the orc's full health between the two blows.
    BattleRound round = RoundWonBy(me);
    round.Actions[0].DefenderState.Health = MinMaxData(120, 120);
    // The death is replaced by a second blow. Its value is set to 0 so that 75 of 100 comes from
    // the state alone; a maximum kept from the first blow would read "75/120".
    round.Actions[1] = round.Actions[0];
    round.Actions[1].DefenderState.Health = MinMaxData(75, 100);
    round.Actions[1].ActionValue = 0;
    Hear(EMessageType::Round, ToJson(round));
    // Looks 1.7 seconds in, during the first blow; the next look, at 3.7 seconds, falls within the
    // second one, which runs from 2 to 4.
    Play().Wait(1.4f);
    EXPECT_EQ(Hud().enemySide.healthBar.MaxValue(), 120);
    Play().Wait(2).Screenshot("bar-maximum-from-the-state");
    EXPECT_EQ(Hud().enemySide.healthBar.Value(), 75);
    EXPECT_EQ(Hud().enemySide.healthBar.MaxValue(), 100);
    EXPECT_TRUE(Play().Reads("75/100"));
}

/// A dungeon level against a bot, with a server that the test speaks for, once both fighters stand.
struct ScriptedDungeon : ScriptedBattle {
    ScriptedDungeon()
        : ScriptedBattle(RoomTypes::SOLO)
    {
    }

    // Takes the level from the menu to two standing fighters: room, team, the player's fighter,
    // then the bot's. Announce belongs to the duel, so the state and the message for the player's
    // fighter are written out here.
    void SetUp() override
    {
        ScriptedBattle::SetUp();
        GameManager::Instance()->StartDungeomMode(0, 0);
        Require("the room", [this] { return ScriptedRoom::Find(sandbox.Rooms(), RoomTypes::SOLO) != nullptr; });
        // The other way round from the duel: the player is at index 0 in TeamA and the bot at
        // index 1 in TeamB.
        Room().players = {ScriptedRoom::Participant(me, "TeamA"), ScriptedRoom::Participant("bot", "TeamB")};
        Hear(EMessageType::Prepare, {{"tokens", 4}, {"pool_size", 2}, {"data", {{"chev_01", 2}, {"elf_01", 2}}}},
            FlagRUN);
        PickTeam({"chev_01", "elf_01"});
        Hear(EMessageType::Prepare, {{"pool_size", 2}}, FlagFIN);

        Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", "TeamA"}});
        FightUntil("my choice", [this] { return !Room().heard.empty(); });
        Room().players[0] = ScriptedRoom::Participant(me, "TeamA", "chev_01");
        Hear(EMessageType::Service,
            {{"code", "Choose"}, {"player_id", me}, {"team_id", "TeamA"}, {"fighter_id", "chev_01"}});
        EnterBot("orc_01");
    }

    // Replaces just the "fighter" of the bot's entry, so "stats" and "last_fighter_id" written by
    // a test beforehand are still there when the client reads the state. The two seconds let the
    // fighter take its place.
    void EnterBot(const std::string& fighter)
    {
        Room().players[1]["fighter"] = ScriptedRoom::Fighter(fighter, 100);
        Hear(EMessageType::Service,
            {{"code", "Choose"}, {"player_id", "bot"}, {"team_id", "TeamB"}, {"fighter_id", fighter}, {"is_ai", true}});
        Play().Wait(2);
    }

    // Brings the round's number into the header for the test to read. The three bytes are no
    // usable settings; the test needs the message, not a playable blessing.
    void OpenBlessing() { Hear(EMessageType::Bless, {{"player_id", me}, {"data", Bytes{1, 2, 3}}}, FlagRDY); }
};

// In the unreadable round the player would have won, so neither the header nor the bot's count can
// advance from it. Both must be taken from the state that comes with the bot's next fighter.
TEST_F(ScriptedDungeon, AfterARoundThatCannotBeReadTheNextStateSetsTheHeaderAndTheEnemysCount)
{
    OpenBlessing();
    ASSERT_EQ(Hud().roundInfo.infoText.Text(), "Round 1");
    ASSERT_EQ(Hud().enemySide.fightersNumber.numberText.Text(), "2");

    // The round in which the orc falls cannot be read; the state of the bot's next fighter counts it.
    Hear(EMessageType::Round, {{"winner_id", me}, {"loser_id", "bot"}, {"round", "notalist"}});
    // The stats are stored as JSON text. One win and no loss make one finished round, so the
    // header has to say 1 + 0 + 1 = "Round 2", and the bot's one loss leaves 2 - 1 = "1" fighter.
    // They must be in the state before EnterBot says the message.
    Room().players[0]["stats"] = WriteJson({{"wins", 1}, {"loss", 0}, {"energy", 0}});
    Room().players[1]["stats"] = WriteJson({{"wins", 0}, {"loss", 1}, {"energy", 0}});
    Room().players[1]["last_fighter_id"] = "orc_01";
    EnterBot("mage_01");
    OpenBlessing();
    Play().Screenshot("header-after-an-unreadable-round");
    EXPECT_EQ(Hud().enemySide.fightersNumber.numberText.Text(), "1");
    EXPECT_EQ(Hud().roundInfo.infoText.Text(), "Round 2");
    EXPECT_TRUE(Play().Reads("Round 2"));
    ReturnToMenu();
}

// With the player absent from the room's state, the side can come from the request alone. An
// object in "team_id" names no side and gets neither a popup nor an answer; the number 2 is taken
// as TeamB, and the answer names it so.
TEST_F(ScriptedDuel, AChooseIsAnsweredForTheSideThatTheRoomNamesOrNotAtAll)
{
    // The room's state names only the opponent, so the request itself must name the side.
    Room().players = Json::array({ScriptedRoom::Participant("bo", "TeamA")});
    Hear(EMessageType::Prepare, {{"tokens", 4}, {"pool_size", 2}, {"data", {{"chev_01", 2}, {"elf_01", 2}}}}, FlagRUN);
    PickTeam({"chev_01", "elf_01"});
    Hear(EMessageType::Prepare, {{"pool_size", 2}}, FlagFIN);

    Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", {{"name", "TeamB"}}}});
    Play().Wait(3);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::YourTeamPopup)) << "a request for no side is not answered";
    EXPECT_THAT(Room().heard, IsEmpty());

    Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", 2}});
    FightUntil("my choice", [this] { return !Room().heard.empty(); });
    EXPECT_EQ(Room().heard.back().Data, Json({{"fighter_id", "chev_01"}, {"team_id", "TeamB"}}));
}

// Two refreshes of the account arrive in the wrong order: 1007 sets 4339 coins, then the older
// 1005 with 3000 must be dropped.
TEST_F(BattleFlow, AMessageWhoseIdIsBelowOneAlreadyTakenIsRefused)
{
    // Reads the account again on each call, so the checks see its present state and not a saved
    // one.
    const auto coins = [] { return ServerManager::Instance()->UserProfile()->Consumables().PlayerCoins().Coins(); };
    Room().SayUnder(1007, EMessageType::Service, {{"refresh", true}, {"coins", 4339}});
    Play().Wait(1);
    ASSERT_EQ(coins(), 4339);
    Room().SayUnder(1005, EMessageType::Service, {{"refresh", true}, {"coins", 3000}});
    Play().Wait(1);
    EXPECT_EQ(coins(), 4339) << "the older refresh must not overwrite the newer";
}

TEST_F(ScriptedDuel, AnOfferOfHeroesThatCannotBeReadEndsInTheErrorPopup)
{
    // The first offer has a text for the number of tokens, the second a text where the heroes
    // should be an object.
    const Json offers[] = {
        {{"tokens", "eight"}, {"pool_size", 2}},
        {{"tokens", 4}, {"pool_size", 2}, {"data", "chev_01"}},
    };
    for (const Json& offer : offers) {
        SCOPED_TRACE(offer.dump());
        Hear(EMessageType::Prepare, offer, FlagRUN);
        EXPECT_FALSE(UIManager::IsWaitingScreenShow());
        EXPECT_TRUE(Play().Screenshot("unreadable-offer").Reads(ScriptLocalization::PUP_SERVER_INTERNAL_ERROR()));
        // The failed offer ends that duel, so the next one needs a room of its own. Entering it
        // also shows that the error leaves the client able to start again.
        ReturnToMenu();
        EnterRoom();
    }
}

// While the heroes are on offer the player holds things up, and 270 seconds pass without a
// timeout. Once the team is in, the server is due: at 230 seconds there is still just the notice,
// and at 245, past the limit of 240, the timeout text appears.
TEST_F(ScriptedDuel, TheHeroSelectionWaitsForThePlayerButNotForASilentServer)
{
    Hear(EMessageType::Prepare, {{"tokens", 4}, {"pool_size", 2}, {"data", {{"chev_01", 2}, {"elf_01", 2}}}}, FlagRUN);
    Play().Wait(SilenceLimit + 30);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::NoInternetPopup));

    PickTeam({"chev_01", "elf_01"});
    Play().Wait(SilenceLimit - 10);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::NoInternetPopup));
    EXPECT_TRUE(Play().Reads(ScriptLocalization::HUD_WAITING_FOR_OPPONENT())) << "long since";
    Play().Wait(15);
    EXPECT_TRUE(Play().Reads(ScriptLocalization::PUP_SERVER_TIMEOUT()));
    ReturnToMenu();
}

// Follows the waiting screen through two waits, for the server and for the opponent. Each is
// checked on both sides of the fifteen seconds, at 14 and 15.5, and then the exit is taken.
TEST_F(ScriptedDuel, AQuietWaitingScreenSaysAfterFifteenSecondsWhomItWaitsForWithTheExitAtHand)
{
    const std::string forServer = ScriptLocalization::HUD_WAITING_FOR_SERVER();
    const std::string forOpponent = ScriptLocalization::HUD_WAITING_FOR_OPPONENT();
    const std::string choosing = ScriptLocalization::PUP_DUEL_WAITING_ENEMY();
    // The screen, the wording and the exit button are checked together, since a notice without a
    // way out would not do.
    const auto waitsFor = [this](const std::string& text) {
        return UIManager::IsWaitingScreenShow() && Play().Reads(text) && Play().Sees("WaitingScreen/exitButton");
    };

    // In the room, before the heroes are offered, the server is due. The back key takes the exit too, where it would
    // otherwise ask about the menu beneath.
    ASSERT_TRUE(UIManager::IsWaitingScreenShow());
    Play().Wait(14);
    EXPECT_FALSE(Play().Sees("WaitingScreen/exitButton"));
    Play().Wait(1.5f);
    EXPECT_TRUE(waitsFor(forServer));
    Play().Screenshot("duel-room-waiting-for-the-server").PressBack().Wait(0.3f);
    EXPECT_TRUE(Play().Screenshot("duel-room-leave").Reads(ScriptLocalization::PUP_BATTLE_EXIT_TEXT()));
    // The second button stays and the first one leaves, as the tap at the end of the test shows.
    Play().Tap("TwoButtonsPopup/secondButton");
    EXPECT_TRUE(waitsFor(forServer)) << "staying keeps the wait and its exit";

    // Once the team is in, the other phone may still be choosing its own. A message ends the notice, and brings the
    // screen's own words back.
    Hear(EMessageType::Prepare, {{"tokens", 4}, {"pool_size", 2}, {"data", {{"chev_01", 2}, {"elf_01", 2}}}}, FlagRUN);
    PickTeam({"chev_01", "elf_01"});
    Play().Wait(14);
    EXPECT_TRUE(Play().Reads(choosing));
    EXPECT_FALSE(Play().Sees("WaitingScreen/exitButton"));
    Play().Wait(1.5f);
    EXPECT_TRUE(waitsFor(forOpponent));
    EXPECT_FALSE(Play().Reads(choosing)) << "the notice takes the place of the screen's words";
    // It names no fighter, yet any such word from the room starts the count anew: the notice goes
    // at once and returns 15.5 seconds later.
    Hear(EMessageType::Service, {{"code", "Choose"}, {"player_id", "bo"}});
    EXPECT_TRUE(Play().Reads(choosing));
    EXPECT_FALSE(Play().Sees("WaitingScreen/exitButton"));
    Play().Wait(15.5f);
    EXPECT_TRUE(waitsFor(forOpponent));

    // The waits since the team went in are 14 + 1.5 + 15.5 = 31 seconds, so this brings them to
    // 200. That is below the silence limit of 240, and the timeout popup must not have come.
    Play().Wait(200 - 31);
    EXPECT_TRUE(waitsFor(forOpponent));
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::NoInternetPopup));
    Play().Screenshot("duel-team-waiting-for-the-opponent");
    Play().Tap("WaitingScreen/exitButton").Tap("TwoButtonsPopup/firstButton");
    WaitFor(EScreenType::MainMenuScreen);
    EXPECT_FALSE(UIManager::IsWaitingScreenShow());
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
    // A tap that gets through shows that no waiting screen or popup is left lying over the menu.
    EXPECT_TRUE(Play().TryTap("MainMenuScreen/playButton"));
}

// The unknown message has the same payload as the request after it, so the type alone sets them
// apart. The battle then goes on as far as two standing fighters to show that the queue keeps
// moving.
TEST_F(BattleFlow, AMessageOfAnUnknownTypeHoldsUpNothingThatComesAfterIt)
{
    Room().SayUnknown("Bogus", {{"player_id", me}, {"team_id", "TeamB"}});
    Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", "TeamB"}});
    Require(
        "the request for a fighter", [] { return CurrentBattle().IsMyFighterRequested(); }, 10);
    FightUntil("my choice", [this] { return !Room().heard.empty(); });
    Announce(me, "chev_01");
    Announce("bo", "orc_01");
    EXPECT_EQ(FightersOnTable(), (Team{"chev_01", "orc_01"}));
}

// Walks through the kinds of wait at the table: the opponent's fighter, the server's next step, a
// blessing, a super-skill offer and a round. Time that belongs to the player or to something on
// show must not count as silence; the fifteen seconds run from its end.
TEST_F(BattleFlow, AQuietTableSaysAfterFifteenSecondsWhomItWaitsForWithTheExitAtHand)
{
    const std::string forOpponent = ScriptLocalization::HUD_WAITING_FOR_OPPONENT();
    const std::string forServer = ScriptLocalization::HUD_WAITING_FOR_SERVER();
    // The same HUD is still asked after the return to the menu at the end, so this reference
    // relies on the object outliving the battle.
    const BattleHUD& hud = Hud();
    const auto waitsFor = [&](const std::string& text) {
        return hud.IsWaitingNoticeShown() && hud.waitingText.Text() == text && Play().Reads(text);
    };

    Hear(EMessageType::Choose, {{"player_id", "bo"}, {"team_id", "TeamA"}});
    Play().Wait(14);
    EXPECT_FALSE(hud.IsWaitingNoticeShown());
    Play().Wait(1.5f);
    EXPECT_TRUE(waitsFor(forOpponent)) << "the opponent's fighter is due";
    Play().Screenshot("duel-waiting-for-the-opponent");
    Announce("bo", "orc_01");
    EXPECT_FALSE(hud.IsWaitingNoticeShown()) << "the step ends the wait";

    Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", "TeamB"}});
    Play().Wait(20);
    EXPECT_FALSE(hud.IsWaitingNoticeShown()) << "the player's own choice is no wait";
    FightUntil("my choice", [this] { return !Room().heard.empty(); });
    Announce(me, "chev_01");
    Play().Wait(15.5f);
    EXPECT_TRUE(waitsFor(forServer));

    // A blessing's window and a super-skill offer hold the table for as long as they last. In a duel the blessing's
    // result then waits for the other phone's game as well.
    const QDateTime now = sandbox.Context().Clock.UtcNow();
    // The window lasts 20 seconds by the sandbox's clock, so the notice is due after 20 + 15 = 35.
    // The looks come at 30.3 and 36.3 seconds, one on either side.
    Hear(EMessageType::Bless,
        {{"player_id", me}, {"time_start", BinaryDate::FromDateTime(now)},
            {"time_end", BinaryDate::FromDateTime(now.addSecs(20))}},
        FlagRUN);
    EXPECT_FALSE(hud.IsWaitingNoticeShown());
    Play().Wait(30);
    EXPECT_FALSE(hud.IsWaitingNoticeShown());
    Play().Wait(6);
    EXPECT_TRUE(waitsFor(forOpponent)) << "the blessing's result is due";
    Hear(EMessageType::Bless, {{"player_id", me}, {"value", 1}, {"energy", 0}}, FlagFIN);
    EXPECT_FALSE(hud.IsWaitingNoticeShown());
    // The same sum applies to the offer: 20 seconds to decide and 15 of silence give 35, again
    // between the looks at 30.3 and 36.3 seconds after RUN.
    Hear(EMessageType::Ability, {{"player_id", me}, {"time", 20}, {"data", R"({"chev_01": 2})"}}, FlagRDY);
    Hear(EMessageType::Ability, {{"player_id", me}}, FlagRUN);
    Play().Wait(30);
    EXPECT_FALSE(hud.IsWaitingNoticeShown());
    Play().Wait(6);
    EXPECT_TRUE(waitsFor(forServer));

    // A round that plays for longer than the wait is not a wait; the silence after it is.
    BattleRound round = RoundWonBy(me);
    // Two actions of 10 seconds play for 20, so the notice is due at 35: absent at 25.3 seconds,
    // present at 40.3.
    for (BattleAction& action : round.Actions)
        action.Duration = 10;
    Hear(EMessageType::Round, ToJson(round));
    EXPECT_FALSE(hud.IsWaitingNoticeShown());
    Play().Wait(25);
    EXPECT_FALSE(hud.IsWaitingNoticeShown());
    Play().Wait(15);
    EXPECT_TRUE(waitsFor(forServer));
    Play().Screenshot("battle-waiting-for-the-server");

    Play().Tap("exitButton").Tap("TwoButtonsPopup/firstButton");
    WaitFor(EScreenType::MainMenuScreen);
    EXPECT_FALSE(hud.IsWaitingNoticeShown());
}

// The repeat comes after the first round has played out and the orc has been counted. Counted
// twice, it would give 2 wins and take another fighter off the opponent's number.
TEST_F(BattleFlow, ARoundAnnouncedAgainIsPlayedOnce)
{
    PlaceBothFighters();
    Hear(EMessageType::Round, ToJson(RoundWonBy(me)));
    Play().Wait(5);
    Room().SayAgain();
    Play().Wait(5);
    EXPECT_EQ(CurrentBattle().MyWinsCount(), 1);
    EXPECT_EQ(Hud().enemySide.fightersNumber.numberText.Text(), "1");
}

// The room's state names no fighters yet either, unlike in
// BlowsOfUnseenFightersStillMoveTheDefendersBar, where such a round does play. It must bring no
// win, no health bar and no placeholder name, and the same round must count once both fighters
// stand.
TEST_F(BattleFlow, ARoundThatNamesNoFighterOnTheTableChangesNothing)
{
    Hear(EMessageType::Round, ToJson(RoundWonBy(me)));
    Play().Wait(5);
    EXPECT_EQ(CurrentBattle().MyWinsCount(), 0);
    EXPECT_FALSE(Hud().mySide.healthBar.Object().IsActiveSelf());
    EXPECT_FALSE(Play().Reads("Unknown"));

    PlaceBothFighters();
    Hear(EMessageType::Round, ToJson(RoundWonBy(me)));
    Play().Wait(5);
    EXPECT_EQ(CurrentBattle().MyWinsCount(), 1);
    EXPECT_EQ(Hud().enemySide.fightersNumber.numberText.Text(), "1");
}

// Sends one message of each kind that would open a popup or panel, play a round or change the
// winner, all after the debriefing has come up.
TEST_F(BattleFlow, NothingThatComesAfterTheResultOpensBattleScreensOverTheDebriefing)
{
    PlaceBothFighters();
    Hear(EMessageType::Round, ToJson(RoundWonBy(me)));
    Hear(EMessageType::Result, {{"winner_id", me}});
    WaitFor(EScreenType::DebriefingScreen);

    // These settings are complete, with two keys one second apart and a zone. Settings that are
    // refused anyway, as in the tests above, would open no panel and so prove nothing here.
    const Bytes settings = MessageHelpers::CompressData(ToJsonText(
        BlessingRawData{.Curve = R"([{"time":0,"value":0,"tangent_in":2,"tangent_out":2,"weight_in":0,"weight_out":0},
                     {"time":1,"value":0,"tangent_in":-2,"tangent_out":-2,"weight_in":0,"weight_out":0}])",
            .Zones = R"([{"width":0.5}])",
            .Speed = 1,
            .ScaleMoveCount = 2}));
    Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", "TeamB"}});
    Announce("bo", "mage_01");
    Hear(EMessageType::Bless, {{"player_id", me}, {"data", settings}}, FlagRDY);
    Hear(EMessageType::Round, ToJson(RoundWonBy("bo")));
    Hear(EMessageType::Result, {{"winner_id", "bo"}});
    Play().Wait(5).Screenshot("messages-after-the-result");
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::DebriefingScreen);
    EXPECT_FALSE(UIManager::IsPopupShow());
    EXPECT_FALSE(UIManager::IsPanelShow());
    EXPECT_TRUE(CurrentBattle().IsBattleWin());
    EXPECT_EQ(CurrentBattle().MyWinsCount(), 1);
}

// Only the winner is needed to show the result. The rank and the reward each hold a text where a
// number belongs; they are left empty instead of stopping the debriefing.
TEST_F(BattleFlow, AResultIsShownAsFarAsItCanBeRead)
{
    PlaceBothFighters();
    Hear(EMessageType::Result,
        {{"winner_id", me}, {"rank", {{"level", "ten"}}},
            {"reward", {{"battle_reward", {{"resource", {{"coins", "many"}}}}}}}});
    WaitFor(EScreenType::DebriefingScreen);
    Play().Wait(1).Screenshot("partly-readable-result");
    EXPECT_TRUE(CurrentBattle().IsBattleWin());
    EXPECT_FALSE(CurrentBattle().CurrentRankInfo());
    EXPECT_FALSE(CurrentBattle().CurrentRewardInfo().BattleReward);
    ReturnToMenu();
}

// Here the result itself can be read and the account refresh carried in the same message cannot.
// The second must not take the first down with it.
TEST_F(BattleFlow, AResultWhoseRefreshCannotBeReadIsStillShown)
{
    PlaceBothFighters();
    Hear(EMessageType::Result, {{"winner_id", me}, {"refresh", true}, {"coins", "lots"}});
    WaitFor(EScreenType::DebriefingScreen);
    EXPECT_TRUE(CurrentBattle().IsBattleWin());
    ReturnToMenu();
}

// The message claims level 2 with 450 experience. The display goes by the experience: it counts
// from 450 - 50 = 400 to 450 of 500, the level stays 1, and no rank-up is announced.
TEST_F(BattleFlow, ARankWhoseLevelDisagreesWithItsExperienceIsDrawnByTheExperience)
{
    PlaceBothFighters();
    // Rank 2 begins at 500 experience, so 450 is still rank 1.
    Hear(EMessageType::Result,
        {{"winner_id", me},
            {"rank",
                {{"level", 2}, {"level_gain", 0}, {"total_xp", 450}, {"xp_gain", 50},
                    {"duel_rank", {{"xp", 450}, {"wins", 1}, {"loss", 0}}}}}});
    WaitFor(EScreenType::DebriefingScreen);
    EXPECT_TRUE(Play().Wait(0.1f).Reads("400/500")) << "the count-up starts from the experience before the battle";
    Play().Wait(4).Screenshot("disagreeing-rank");
    EXPECT_TRUE(Play().Reads("450/500"));
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::RankUpPopup));
    EXPECT_EQ(ServerManager::Instance()->UserProfile()->Level(), 1u);
    ReturnToMenu();
}

// The message's level 1 and total of 350 both give way to the sum 420 + 350 = 770. Before the
// battle it was 770 - 350 = 420, shown as "420/500"; afterwards 770 - 500 = 270 are left within
// rank 2, shown as "270/600". The crossing of 500 brings the rank-up popup, and the menu must
// agree with the debriefing.
TEST_F(BattleFlow, TheDebriefingAndTheMenuDrawOneRankFromBothSectionsExperience)
{
    PlaceBothFighters();
    // The total gives the duel's experience alone; the player's is that of both sections, 770, which is rank 2.
    Hear(EMessageType::Result,
        {{"winner_id", me},
            {"rank",
                {{"level", 1}, {"level_gain", 0}, {"total_xp", 350}, {"xp_gain", 350},
                    {"solo_rank", {{"xp", 420}, {"wins", 3}, {"loss", 0}, {"level", 4}}},
                    {"duel_rank", {{"xp", 350}, {"wins", 1}, {"loss", 0}}}}}});
    WaitFor(EScreenType::DebriefingScreen);
    EXPECT_TRUE(Play().Wait(0.1f).Reads("420/500")) << "the count-up starts from the experience before the battle";
    WaitFor(EPopupType::RankUpPopup);
    Play().Wait(1).Screenshot("rank-up-after-a-duel");
    Play().Tap("RankUpPopup/continueButton").Wait(1);
    EXPECT_TRUE(Play().Reads("270/600"));
    EXPECT_EQ(ServerManager::Instance()->UserProfile()->Level(), 2u);
    EXPECT_EQ(ServerManager::Instance()->UserProfile()->TotalXP(), 770);
    ReturnToMenu();
    EXPECT_TRUE(Play().Wait(1).Reads("270/600"));
}

// Checks the places by geometry, because reading the texts would not tell under which chest a
// badge hangs. All four rewards are given so that the row is full.
TEST_F(BattleFlow, EachBadgeOfTheDebriefingStandsUnderItsOwnChest)
{
    PlaceBothFighters();
    const Json coins{{"resource", {{"coins", 10}}}};
    Hear(EMessageType::Result,
        {{"winner_id", me},
            {"reward",
                {{"daily_reward", coins}, {"rank_reward", {{"chest_id", "RareChest"}}},
                    {"first_win", {{"chest_id", "EpicChest"}}}, {"chest_2", {{"chest_id", "LegendaryChest"}}}}}});
    WaitFor(EScreenType::DebriefingScreen);
    Play().Wait(0.3f).Screenshot("debriefing-badges");

    // The four chests stand in a row about the middle of their panel, one place apart: the daily chest first, the
    // rank's second.
    const QRectF daily = Play().WhereIs(ScriptLocalization::SCR_DEBRIEFING_DAILY_FLOAT_TEXT());
    const QRectF rank = Play().WhereIs(ScriptLocalization::SCR_DEBRIEFING_RANK_FLOAT_TEXT());
    const QRectF panel = Play().WhereIs(Translate("RESULT_CHESTS"));
    ASSERT_FALSE(daily.isEmpty() || rank.isEmpty() || panel.isEmpty());
    const double place = rank.center().x() - daily.center().x();
    EXPECT_GT(place, 96) << "a chest is 96 wide";
    // In a row of four, at places 0 to 3, the middle lies at 1.5, so the panel's centre is one and
    // a half places to the right of the daily chest. The distance between the two badges serves as
    // the length of a place.
    EXPECT_NEAR(panel.center().x() - daily.center().x(), 1.5 * place, 2);
    // Y grows downwards here, so being under something means having the larger value.
    EXPECT_GT(daily.top(), panel.bottom() + 96) << "under the chest";
    EXPECT_LT(daily.right(), rank.left()) << "the badges do not run into each other";
    ReturnToMenu();
}

// Two results come before the debriefing and one after it. The second replaces the first as a
// whole, rewards are not added up (200 coins, not 300), and the third has no effect.
TEST_F(BattleFlow, TheLastResultBeforeTheDebriefingRulesTheScreenAndTheAccount)
{
    const auto coins = [] { return ServerManager::Instance()->UserProfile()->Consumables().PlayerCoins().Coins(); };
    const auto result = [](const std::string& winner, int xp, int coinsAfter, Json reward) {
        return Json{{"winner_id", winner},
            {"rank", {{"total_xp", xp}, {"xp_gain", 50}, {"duel_rank", {{"xp", xp}, {"wins", 1}, {"loss", 0}}}}},
            {"reward", std::move(reward)}, {"refresh", true}, {"coins", coinsAfter}};
    };
    PlaceBothFighters();
    // The round holds the debriefing back: its 4 seconds and the pause after it leave time for the
    // second result, which is said about 1.6 seconds after the round.
    Hear(EMessageType::Round, ToJson(RoundWonBy(me)));
    Hear(EMessageType::Result, result(me, 100, 1100, {{"battle_reward", {{"resource", {{"coins", 100}}}}}}));
    Play().Wait(1);
    Hear(EMessageType::Result,
        result(me, 200, 1210,
            {{"battle_reward", {{"resource", {{"coins", 200}}}}}, {"daily_reward", {{"resource", {{"coins", 10}}}}},
                {"first_win", {{"chest_id", "EpicChest"}}}}));
    WaitFor(EScreenType::DebriefingScreen);
    Play().Wait(0.3f).Screenshot("the-rooms-last-result");
    const BattleRewardStruct& shown = CurrentBattle().CurrentRewardInfo();
    // An assertion rather than an expectation, because the next check dereferences the reward.
    ASSERT_TRUE(shown.BattleReward && shown.DailyReward);
    EXPECT_EQ(shown.BattleReward->Coins, 200u);
    // The one chest is that of the first win; the daily reward brings coins and no chest.
    EXPECT_EQ(shown.Chests.size(), 1u);
    EXPECT_TRUE(Play().Reads(ScriptLocalization::SCR_DEBRIEFING_DAILY_FLOAT_TEXT()));
    EXPECT_EQ(coins(), 1210);
    EXPECT_EQ(ServerManager::Instance()->UserProfile()->TotalXP(), 200);

    // Once the debriefing shows a result, a later one changes neither the screen nor the account.
    Hear(EMessageType::Result, result("bo", 999, 1, {{"battle_reward", {{"resource", {{"coins", 1}}}}}}));
    Play().Wait(1);
    EXPECT_TRUE(CurrentBattle().IsBattleWin());
    EXPECT_EQ(CurrentBattle().CurrentRewardInfo().BattleReward->Coins, 200u);
    EXPECT_EQ(coins(), 1210);
    EXPECT_EQ(ServerManager::Instance()->UserProfile()->TotalXP(), 200);
    ReturnToMenu();
}

// The winner is an object instead of an id, so there is no outcome to show. The 4 seconds are
// longer than the pause of three before a debriefing, which rules out one that is merely still to
// come.
TEST_F(BattleFlow, AResultWithoutAReadableWinnerEndsInTheErrorPopup)
{
    PlaceBothFighters();
    Hear(EMessageType::Result, {{"winner_id", {{"id", me}}}});
    Play().Wait(4);
    EXPECT_NE(UIManager::TopScreenType(), EScreenType::DebriefingScreen);
    EXPECT_TRUE(Play().Screenshot("unreadable-winner").Reads(ScriptLocalization::PUP_SERVER_INTERNAL_ERROR()));
    ReturnToMenu();
}

// The player's own choice may last 270 seconds without a timeout. After the choice is sent the
// silence counts: nothing at 230 seconds but the notice, the popup at 245, with the game mode
// already ended beneath it.
TEST_F(BattleFlow, AServerThatFallsSilentEndsTheBattleWithTheTimeoutPopup)
{
    Hear(EMessageType::Choose, {{"player_id", me}, {"team_id", "TeamB"}});
    Play().Wait(SilenceLimit + 30);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::NoInternetPopup)) << "the player's own choice may take its time";

    FightUntil("my choice", [this] { return !Room().heard.empty(); });
    Play().Wait(SilenceLimit - 10);
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::NoInternetPopup));
    EXPECT_TRUE(Play().Reads(ScriptLocalization::HUD_WAITING_FOR_SERVER())) << "long since";
    Play().Wait(15);
    EXPECT_TRUE(UIManager::IsPopupShow(EPopupType::NoInternetPopup));
    EXPECT_TRUE(Play().Reads(ScriptLocalization::PUP_SERVER_TIMEOUT()));
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
    Play().Screenshot("silent-server").PressBack().Wait(0.5f);
    EXPECT_FALSE(UIManager::IsPopupShow()) << "the back key closes the popup as OK does, and asks nothing over it";
    ReturnToMenu();
}

} // namespace
} // namespace Skarn
