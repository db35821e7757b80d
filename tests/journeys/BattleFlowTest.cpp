#include "net/protocol/MessageHelpers.h"
#include "net/protocol/RoomTypes.h"
#include "net/requests/GameRequestData.h"
#include "screens/hud/BattleHUD.h"
#include "tests/support/ScriptedRoom.h"
#include "tests/support/journey/BattleJourney.h"

#include <gmock/gmock.h>

namespace Skarn {
namespace {

using enum EServerFlags;
using testing::ElementsAre;
using testing::IsEmpty;

/// A duel against a server that the test speaks for, so that it can be early, late or wrong.
struct BattleFlow : BattleJourney {
    void SetUp() override
    {
        LaunchToMenu();
        me = UserId();
        ScriptedRoom::Replace(sandbox.Rooms(), RoomTypes::DUO);
        sandbox.Rooms().Create({sandbox.Context(), "duel", RoomTypes::DUO, me});
        GameRequestData invitation;
        invitation.RequestType = ERequestType::Invite;
        BattleData(EBattleMode::ARDuo, "duel", TextMap()).ExportTo(invitation.Request.emplace().Data);
        GameManager::Instance()->StartDuelMode(invitation);
        Require("the room", [this] { return ScriptedRoom::Find(sandbox.Rooms(), RoomTypes::DUO) != nullptr; });

        Room().players = {ScriptedRoom::Participant("bo", "TeamA"), ScriptedRoom::Participant(me, "TeamB")};
        Hear(EMessageType::Prepare, {{"tokens", 4}, {"pool_size", 2}, {"data", {{"chev_01", 2}, {"elf_01", 2}}}},
            FlagRUN);
        PickTeam({"chev_01", "elf_01"});
        Hear(EMessageType::Prepare, {{"pool_size", 2}}, FlagFIN);
    }

    ScriptedRoom& Room() { return *ScriptedRoom::Find(sandbox.Rooms(), RoomTypes::DUO); }
    static BattleHUD& Hud() { return dynamic_cast<BattleHUD&>(BattleController::Hud()); }

    void Hear(EMessageType type, Json payload = Json::object(), EServerFlags flags = None)
    {
        Room().heard.clear();
        Room().Say(type, std::move(payload), flags);
        Play().Wait(0.3f);
    }

    void Announce(const std::string& player, const std::string& fighter)
    {
        const std::string team = player == me ? "TeamB" : "TeamA";
        Room().players[player == me ? 1 : 0] = ScriptedRoom::Participant(player, team, fighter);
        Hear(EMessageType::Service,
            {{"code", "Choose"}, {"player_id", player}, {"team_id", team}, {"fighter_id", fighter}});
    }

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

    std::string me;
};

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
    EXPECT_FALSE(UIManager::IsPopupShow(EPopupType::YourTeamPopup));
    WaitFor(EPopupType::YourTeamPopup);
    EXPECT_THAT(FightersOnTable(), ElementsAre("mage_01"));
    FightUntil("my choice", [this] { return !Room().heard.empty(); });
    EXPECT_EQ(Room().heard.back().Data, Json({{"fighter_id", "elf_01"}, {"team_id", "TeamB"}}));
}

TEST_F(BattleFlow, TheDebriefingComesThreeSecondsAfterTheLastRound)
{
    PlaceBothFighters();
    Hear(EMessageType::Round, {{"winner_id", me}, {"loser_id", "bo"}});
    EXPECT_EQ(CurrentBattle().LastBattleRound(), nullptr) << "a round without actions ends at once";

    BattleRound round = RoundWonBy(me);
    round.InParallelMode = true;
    round.Actions[0].ParallelAction = {0, 0.5f};
    Hear(EMessageType::Round, ToJson(round));
    Hear(EMessageType::Result, {{"winner_id", me}});
    Play().Wait(4.6f);
    EXPECT_NE(UIManager::TopScreenType(), EScreenType::DebriefingScreen);
    Play().Wait(0.6f);
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::DebriefingScreen);
    EXPECT_TRUE(CurrentBattle().IsBattleWin());

    Hear(EMessageType::Terminate);
    EXPECT_EQ(UIManager::TopScreenType(), EScreenType::DebriefingScreen);
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), EGameMode::Unknow);
}

TEST_F(BattleFlow, BlowsOfUnseenFightersStillMoveTheDefendersBar)
{
    Hear(EMessageType::Round, ToJson(RoundWonBy("bo")));
    Play().Wait(1.4f);
    EXPECT_EQ(Hud().mySide.healthBar.Value(), 50);
    EXPECT_EQ(Hud().enemySide.healthBar.Value(), 100);
}

TEST_F(BattleFlow, OffersThatCannotBeUsedAreAnsweredWithoutThePlayer)
{
    for (const Bytes& settings : {Bytes{1, 2, 3}, MessageHelpers::CompressData(R"({"curve": "[]", "zones": "[]"})")}) {
        Hear(EMessageType::Bless, {{"player_id", me}, {"data", settings}}, FlagRDY);
        Hear(EMessageType::Bless, {{"player_id", me}}, FlagRUN);
        EXPECT_FALSE(UIManager::IsPanelShow());
        EXPECT_EQ(Room().heard.at(0).Data, Json({{"data", ""}, {"player_id", me}}));
    }

    Hear(EMessageType::Ability, {{"player_id", me}}, FlagRUN);
    EXPECT_THAT(Room().heard, IsEmpty());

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

} // namespace
} // namespace Skarn
