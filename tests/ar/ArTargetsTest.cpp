/*
 * Lays cards on a simulated table and follows which fighters the target registry loads, keeps or
 * drops. Lay and TakeAway play the tracking session by setting a card's status and then telling
 * the registry, and FinishLoading steps the engine until the loads settle. The tests compare the
 * additions recorded in heard with the fighters that remain.
 */
#include "ar/targets/ArTargets.h"
#include "ar/session/ArImageTarget.h"
#include "core/save/GameData.h"
#include "platform/Platform.h"
#include "tests/support/FighterTest.h"

#include <QTemporaryDir>

namespace Skarn {
namespace {

class CardTable : public FighterTest {
protected:
    CardTable()
    {
        GameData::Create();
        Spawn<ArTargetsController>(&registry, registry);
        game.SetCurrentGameMode(EGameMode::Single);
        registry.ReadBattleState = [] { return ArBattleState{ArBattleState::EPhase::BattleReady}; };
        registry.onCharacterAdded.Add(&registry, [this](const auto& entry) { heard += "+" + entry->charId; });
    }
    // Runs before the members go, so the components are destroyed while the platform and heard
    // still exist.
    ~CardTable() override { engine.DestroyAll(); }

    ARChar& Lay(const std::string& charId, float x)
    {
        auto& card = Spawn<ArImageTarget>();
        card.Object().SetPosition({x, 0, 0});
        card.SetStatus(ETargetStatus::Tracked);
        auto& slot = card.AddChild<ARChar>("Holder");
        slot.SetCharId(charId);
        registry.TargetFound(card.Object(), slot);
        return slot;
    }

    static GameObject& CardOf(const ARChar& slot) { return *slot.Object().Parent(); }

    void TakeAway(ARChar& slot)
    {
        CardOf(slot).GetComponent<ArImageTarget>()->SetStatus(ETargetStatus::NoPose);
        registry.TargetDestroy(CardOf(slot), slot);
    }

    void FinishLoading()
    {
        // Frames are stepped first so that a load requested just now can begin; otherwise the wait
        // could find the engine idle and end at once.
        StepFrames();
        ASSERT_TRUE(StepUntil([] { return !Engine::Busy::IsAny(); }));
        StepFrames(2);
    }

    const QTemporaryDir dataFolder;
    Platform platform{{.dataFolder = dataFolder.path().toStdString(), .camera = "none"}};
    ArTargets& registry = Spawn<ArTargets>();
    std::string heard;
};

TEST_F(CardTable, ALoadingFighterCountsAgainstTheLimitAndIsAddedOnce)
{
    ARChar& first = Lay("chev_01", 0);
    Lay("orc_01", 3);
    StepFrames();
    // Reports the same card again in mid-load; a second addition would show as a repeated
    // +chev_01.
    registry.TargetFound(CardOf(first), first);
    FinishLoading();

    EXPECT_EQ(heard, "+chev_01");
    EXPECT_EQ(FighterCount(), 1u);
}

TEST_F(CardTable, ALoadingFighterGoesWithItsCardOrWhenTheTableIsCleaned)
{
    ARChar& lost = Lay("chev_01", 0);
    StepFrames();
    TakeAway(lost);
    Lay("orc_01", 3);
    StepFrames();
    registry.CleanAllTargets();
    FinishLoading();
    EXPECT_EQ(FighterCount(), 0u);

    // A new card still gets its fighter, so the dropped loads no longer count against the limit.
    Lay("elf_01", 0);
    FinishLoading();
    EXPECT_EQ(heard, "+elf_01");
}

TEST_F(CardTable, AnOwnedFighterOutlastsItsCardAndMovesToTheCopyThatIsFound)
{
    ARChar& first = Lay("chev_01", 0);
    FinishLoading();
    registry.Targets().at(0)->ownerId = "me";
    first.SetPlayerTeam(EPlayerTeam::TeamA);
    const Character* fighter = first.Character();
    TakeAway(first);

    const ARChar& copy = Lay("chev_01", 3);
    FinishLoading();
    // Equal addresses show that the fighter was moved and not loaded anew.
    EXPECT_EQ(copy.Character(), fighter);
    EXPECT_EQ(copy.PlayerTeam(), EPlayerTeam::TeamA);
    EXPECT_EQ(heard, "+chev_01");
}

} // namespace
} // namespace Skarn
