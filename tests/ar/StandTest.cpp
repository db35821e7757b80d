/*
 * Plays battles on the stand, where fighters come from popups and bot requests and not from
 * tracked cards. The fixture links the battlefield, its registry and the popups, and Pick answers
 * the team popup as the player would. Choices start loads that FinishLoading waits for, after
 * which the tests read the registry, the slots and the events noted in heard.
 */
#include "ar/stand/StandBattleField.h"
#include "ar/stand/StandTargets.h"
#include "tests/support/FighterTest.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

struct TeamPopup final : YourTeamPopupBase {
    void Init(const std::vector<TeamPoolFighter>& poolFighters, bool, SelectionCallback onSelected) override
    {
        // Keeps the offered fighters and the callback, so that Pick can choose long after Init has
        // returned.
        pool = poolFighters;
        select = std::move(onSelected);
    }

    std::vector<TeamPoolFighter> pool;
    SelectionCallback select;
};

struct HeroList final : PopupBase, ICharacterSelector { };

class Stand : public FighterTest {
protected:
    Stand()
    {
        Spawn<ArTargetsController>(nullptr, registry);
        registry.onCharacterAdded.Add(&registry, [this](const auto& entry) { heard += "+" + entry->charId; });
        registry.onCharacterDestroyed.Add(&registry, [this](const auto& charId) { heard += "-" + charId; });
    }

    void FinishLoading()
    {
        ASSERT_TRUE(StepUntil([] { return !Engine::Busy::IsAny(); }));
    }

    void Pick(size_t index)
    {
        // Must come first, since it leads to Init, which fills pool and select. An index outside
        // the pool makes at throw.
        stand.SelectMyCard();
        team.select(team.pool.at(index));
    }

    // The order of these members matters: the popup needs the manager, and both the registry and
    // mine need the stand.
    UIManager& ui = Spawn<UIManager>();
    TeamPopup& team = ui.AddPopup<TeamPopup>(EPopupType::YourTeamPopup);
    StandBattleField& stand = Spawn<StandBattleField>();
    StandTargets& registry = Spawn<StandTargets>(stand);
    StandChar& mine = stand.MyCharacterContainer();
    std::string heard;
};

TEST_F(Stand, PickReplacesTheCorpseOnItsSlot)
{
    Pick(0);
    FinishLoading();
    EXPECT_FALSE(team.IsShowed());
    registry.GetTargetWithoutOwner()->ownerId = "me";
    registry.TargetDestroy(mine.Object(), mine);
    mine.DoDeath();

    Pick(1);
    FinishLoading();
    // The old fighter is announced as gone before the new one is added, and neither event comes
    // twice.
    EXPECT_EQ(heard, "+chev_01-chev_01+orc_01");
    EXPECT_EQ(mine.Model()->CharId(), "orc_01");
    EXPECT_EQ(mine.CurrentState(), ECharState::Live);
    EXPECT_EQ(registry.AllTargetsCount(), 1);
}

TEST_F(Stand, NothingAppearsAfterTheBattleIsOver)
{
    Pick(0);
    const auto bot = registry.CreateBot("elf_01");
    ArTargetsController::Instance()->Initialize(false);
    // The request is finished but failed, so a caller that awaits the bot is not left waiting.
    EXPECT_TRUE(bot.IsDone() && !bot.Succeeded());
    battle.End();
    registry.TargetFound(mine.Object(), mine);

    FinishLoading();
    EXPECT_EQ(FighterCount(), 0u);
    EXPECT_FALSE(registry.GetRandomTarget());
    EXPECT_EQ(heard, "");
}

TEST_F(Stand, PreviewListStaysOpenForARefusedHero)
{
    game.SetCurrentGameMode(EGameMode::Preview);
    auto& list = ui.AddPopup<HeroList>(EPopupType::SelectCharacterPopup);
    // The filter turns down orc_01, which must leave the list open for another choice; chev_04
    // passes it.
    stand.SelectEnemyCard([](const std::string& charId) { return charId != "orc_01"; });
    list.OnSelectCharacter("orc_01");
    EXPECT_TRUE(list.IsShowed());

    list.OnSelectCharacter("chev_04");
    FinishLoading();
    EXPECT_FALSE(list.IsShowed());
    EXPECT_EQ(registry.GetTarget(&stand.EnemyCharacterContainer())->charId, "chev_04");
    EXPECT_TRUE(registry.IsLegendaryExists());
}

TEST_F(Stand, BotsReplaceEachOtherAndFaceThePlayer)
{
    Pick(0);
    Finish(registry.CreateBot("elf_01"));
    const auto bot = Finish(registry.CreateDuelBot("orc_01", "foe", EPlayerTeam::TeamB)).Result();
    FinishLoading();
    // Neither bot is announced. The two fighters counted next are chev_01 and orc_01, so elf_01
    // has gone.
    EXPECT_EQ(heard, "+chev_01");
    EXPECT_EQ(FighterCount(), 2u);
    EXPECT_EQ(registry.GetEnemyTarget(&mine), bot);
    EXPECT_EQ(registry.GetTarget(EPlayerTeam::TeamB), registry.GetTarget("foe", "orc_01"));

    const GameObject& figure = *bot->character->GetTransformForFollow();
    const QVector3D toPlayer = (mine.Object().Position() - figure.Position()).normalized();
    // The rotated z axis is the way the figure faces. Its dot product with the unit vector to the
    // player is 1 when they agree; a tolerance of 0.001 admits about 2.6 degrees.
    EXPECT_NEAR(QVector3D::dotProduct(figure.Rotation() * QVector3D(0, 0, 1), toPlayer), 1, 1e-3);

    bot->character->DoDeath();
    mine.DoDeath();
    // Both fighters are dead, but the call names foe, so the player's own corpse stays.
    registry.CleanDeadTarget("foe", false);
    ASSERT_EQ(registry.AllTargetsCount(), 1);
    EXPECT_EQ(registry.Targets()[0]->character, &mine);
}

TEST_F(Stand, FiftyBattlesLeaveNothingBehind)
{
    const auto playBattle = [this] {
        mine.SetCharId("chev_04");
        registry.TargetFound(mine.Object(), mine);
        Finish(registry.CreateBot("orc_01"));
        FinishLoading();
        mine.DoActivateSuperSkill({});
        mine.DoAttack1();
        FinishLoading();
        // Eight steps of 0.25 seconds give the skill and the attack two seconds to play on before
        // the table is cleaned.
        for (int frame = 0; frame < 8; ++frame)
            engine.Step(0.25f);
        registry.CleanAllTargets();
        return engine.Root().GetComponentsInChildren<Component>().size();
    };
    // The first battle sets the baseline, so components that are created once and kept do not
    // count as left behind. The other 49 must end with the same number.
    const size_t components = playBattle();
    for (int battles = 1; battles < 50; ++battles)
        ASSERT_EQ(playBattle(), components);
}

} // namespace
} // namespace Skarn
