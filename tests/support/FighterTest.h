#pragma once

#include "core/sound/SoundManager.h"
#include "data/battle/BattleRound.h"
#include "data/tables/SkarnSettings.h"
#include "engine/scene/ModelRenderer.h"
#include "presentation/fighters/FighterTemplate.h"
#include "presentation/targets/ArTargetsController.h"
#include "presentation/text/FloatingDamageManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ModeHolder.h"

namespace Skarn {

/// A running battle between "me" and "foe" whose state the test sets.
class FakeBattle final : public ICurrentBattle {
public:
    FakeBattle() { MakeCurrent(); }

    void End() { ResignCurrent(); }

    std::vector<BattleParticipant> Participants() const override { return participants; }
    std::vector<TeamPoolFighter> TeamPool() const override { return {{"chev_01"}, {"orc_01"}}; }
    const BattleRound* LastRound() const override { return &round; }
    std::string RoundWinnerId() const override { return round.WinnerId; }

    std::vector<BattleParticipant> participants{
        {"me", EPlayerTeam::TeamA, "", true}, {"foe", EPlayerTeam::TeamB, "orc_01", false}};
    BattleRound round;
};

/// A test with the real tables, heroes and sounds, and without a window.
class FighterTest : public EngineTest {
protected:
    using ECharState = CharacterContainer::ECharState;

    FighterTest() { Assets::Mount(Assets::ShareFolder() / "remote"); }

    /// Waits for a load, while the frame clock stands still.
    template <typename T>
    Async<T> Finish(Async<T> load)
    {
        EXPECT_TRUE(StepUntil([&load] { return load.IsDone(); }));
        return load;
    }

    /// Also puts the models into memory, so that a later load of them is done at once.
    FighterRecord Record(const std::string& name)
    {
        return Finish(FighterTemplate::Load("models/" + name, engine.Root())).Result().record;
    }

    static std::string AnimationOf(const CharacterContainer& slot)
    {
        return slot.Model()->ModelObj().GetComponent<Animator>()->CurrentState();
    }

    static float ProgressOf(const CharacterContainer& slot)
    {
        return slot.Model()->ModelObj().GetComponent<ModelRenderer>()->Progress();
    }

    /// How many effects of that name are emitting on the slot.
    static long Emitting(const CharacterContainer& slot, const std::string& effect)
    {
        return std::ranges::count_if(
            slot.Object().GetComponentsInChildren<ParticleSystem>(), [&effect](const ParticleSystem* system) {
                return system->IsEmitting() && system->Object().Name() == effect;
            });
    }

    size_t FighterCount() { return engine.Root().GetComponentsInChildren<Character>().size(); }

    SkarnSettings tables;
    FakeBattle battle;
    GameManager& game = Spawn<ModeHolder>();
    SoundManager& sound = Spawn<SoundManager>();
    FloatingDamageManager& texts = Spawn<FloatingDamageManager>();
};

} // namespace Skarn
