/*
 * Puts fighters on a simulated table and steps time to check when their commands take effect and
 * what they leave behind. The two slots, mine and theirs, come from the shared fixture; a test
 * fills them, gives a command, steps to just before or after the expected moment, and reads the
 * state, animation, effects or callbacks. Times and delays are mostly taken from the fighters' own
 * data, so the tests follow a change there. Several tests also count the fighters, since a late
 * load or a swapped model must not leave an extra one.
 */
#include "engine/scene/Camera.h"
#include "engine/scene/Decal.h"
#include "presentation/boosters/Boosters.h"
#include "presentation/fighters/Placement.h"
#include "presentation/targets/BotDuel.h"
#include "presentation/targets/RandomCharActionsExecutor.h"
#include "tests/presentation/TableTest.h"
#include "tests/support/SampleMedia.h"

namespace Skarn {
namespace {

using FighterSlot = TableTest;

// Seconds to either side of an expected moment: a test steps to hitTime - 0.05, sees nothing, then
// steps 0.1 and sees the effect.
constexpr float Margin = 0.05f;

/// Where the clips carry the figure, along the world's X axis.
float RootX(const CharacterModel& model)
{
    const GameObject& figure = model.ModelObj();
    const auto& nodes = figure.GetComponent<ModelRenderer>()->Data().nodes;
    // Poses are indexed like the model's nodes, so the position found here serves for the pose as
    // well.
    const auto root = std::ranges::find(nodes, "root", &ModelData::Node::name) - nodes.begin();
    // The pose is relative to the figure. Its world matrix adds the place, turn and scale, which
    // makes the result comparable with distances on the table.
    return figure.WorldMatrix().map(figure.GetComponent<Animator>()->Pose().at(root).position).x();
}

TEST_F(FighterSlot, LoadsOnceAndSpawnsWithADissolve)
{
    const auto first = mine.CreateCharacter("chev_01");
    // Asked for while the first load is still under way and without an id, this must join that
    // load and not start another.
    const auto second = Finish(mine.CreateCharacter());
    EXPECT_EQ(first.Result().Get(), second.Result().Get());
    EXPECT_EQ(FighterCount(), 1u);
    EXPECT_EQ(mine.CurrentState(), ECharState::Live);
    // A loaded fighter stays invisible until its spawn effects run.
    EXPECT_EQ(ProgressOf(mine), 0);

    mine.DoSpawnEffects();
    StepSeconds(0.45f);
    EXPECT_NEAR(ProgressOf(mine), 0.5, 0.1);
    // Together with the 0.45 s above this makes exactly one spawn length, at which the dissolve
    // must be complete.
    StepSeconds(mine.SpawnLength() - 0.45f);
    EXPECT_EQ(ProgressOf(mine), 1);
}

TEST_F(FighterSlot, FailedLoadEndsWithAnError)
{
    const ScratchAssets assets;
    assets.Add("models/chev_01.json", "{broken");
    assets.Add("models/chev_02.glb", "broken");
    // One id has no files at all, one has a broken record and one a broken model; each must fail
    // with one logged error and leave the slot usable for the next.
    for (const char* charId : {"nobody", "chev_01", "chev_02"}) {
        EXPECT_FALSE(Finish(mine.CreateCharacter(charId)).Succeeded()) << charId;
        EXPECT_EQ(mine.CurrentState(), ECharState::Unknow);
    }
    EXPECT_EQ(loggedErrors.size(), 3u);
}

TEST_F(FighterSlot, ClearedSlotGetsNoGhostFromALateLoadOrTransformation)
{
    const auto load = mine.CreateCharacter("chev_04");
    // Clearing the slot ends the pending load at once, as done but not successful, so whoever
    // waits for it isn't left hanging.
    mine.DestroyCharacter();
    EXPECT_TRUE(load.IsDone() && !load.Succeeded());
    Record("chev_04");
    EXPECT_EQ(FighterCount(), 0u);

    Field("chev_04");
    mine.DoLegendary([] { ADD_FAILURE() << "The transformation went on"; });
    // The fighter is removed while its transformation is under way, so the callback above must
    // never run.
    registry.CleanAllTargets();
    // Called on a slot that has just been emptied, and must not bring the transformed model in.
    mine.RemoveSuperSkillEffects(true);
    Record("chev_04_legendary");
    StepSeconds(3);
    EXPECT_EQ(FighterCount(), 0u);
}

TEST_F(FighterSlot, EachStrikeHitsOnceAtItsMoment)
{
    const FighterRecord record = Record("chev_01");
    Field("chev_01");
    std::string heard;
    mine.Character()->onHitAttack.Add(&mine, [&] { heard += "attack "; });
    mine.Character()->onHitShortSuperSkill.Add(&mine, [&] { heard += "skill "; });
    theirs.Character()->onGotDamage = [&] { heard += "ouch"; };

    // Member pointers let one loop run all four commands. The expected text also fixes the order
    // at a hit: the fighter's own event, then the command's callback, then the damage to the
    // enemy.
    const struct {
        void (CharacterContainer::*command)(CharacterContainer::HitCallback);
        float hitTime;
        std::string animation;
        std::string expected;
    } strikes[]{
        {&CharacterContainer::DoAttack1, record.attacks[0].hitTime, "attack_1", "attack hit ouch"},
        {&CharacterContainer::DoAttack2, record.attacks[1].hitTime, "attack_2", "attack hit ouch"},
        {&CharacterContainer::DoAttack3, record.attacks[2].hitTime, "attack_3", "attack hit ouch"},
        {&CharacterContainer::DoSuperSkill, record.superSkill.shortSkill.hitTime, "Skill", "skill hit ouch"},
    };
    for (const auto& strike : strikes) {
        // The handlers stay attached from strike to strike, so the text has to start empty each
        // time.
        heard.clear();
        (mine.*strike.command)([&](CharacterContainer* target) { heard += target == &theirs ? "hit " : "miss "; });
        StepSeconds(strike.hitTime - Margin);
        EXPECT_EQ(AnimationOf(mine), strike.animation);
        EXPECT_EQ(heard, "");
        StepSeconds(2 * Margin);
        EXPECT_TRUE(sound.IsSFXPlaying(ESfxType::Hit));
        // Long enough for a wrongly repeated hit to be heard, and for the clip to return to idle.
        StepSeconds(3);
        EXPECT_EQ(heard, strike.expected);
        EXPECT_EQ(AnimationOf(mine), Animator::IdleState);
    }
}

TEST_F(FighterSlot, LaterCommandTakesTheHitAndADestroyedModelHitsNothing)
{
    Field("chev_01");
    std::string heard;
    mine.DoAttack1([&](auto*) { heard += "first"; });
    // Given before the first strike lands, this replaces it together with its callback, so "first"
    // is never heard.
    mine.DoAttack3([&](auto*) { heard += "second"; });
    StepSeconds(2);
    mine.DoAttack1([&](auto*) { heard += "third"; });
    // The model goes before its hit is due, and the pending callback goes with it.
    mine.DestroyCharacter();
    StepSeconds(2);
    EXPECT_EQ(heard, "second");
}

TEST_F(FighterSlot, DeathAndRevivalDriveClipAndCustomEffects)
{
    Field("elem_01", "fallen_01");
    mine.DoDeath();
    theirs.DoDeath();
    StepSeconds(4);
    EXPECT_EQ(AnimationOf(mine), "Death");
    // The two fighters die differently: the first dissolves completely, while the second shrinks
    // in height.
    EXPECT_EQ(ProgressOf(mine), 0);
    EXPECT_LT(theirs.Model()->ModelObj().LocalScale().y(), 0.9f);

    mine.DoUnDeath();
    theirs.DoUnDeath();
    // Revival needs no time: state, clip, dissolve and scale are checked without a step in
    // between.
    EXPECT_EQ(mine.CurrentState(), ECharState::Live);
    EXPECT_EQ(AnimationOf(mine), Animator::IdleState);
    EXPECT_EQ(ProgressOf(mine), 1);
    EXPECT_EQ(theirs.Model()->ModelObj().LocalScale().y(), 1);
}

TEST_F(FighterSlot, LongSkillTransformsFirstAndTheWinnerTurnsBack)
{
    Record("chev_04_legendary");
    Field("chev_04");
    const float delay =
        tables.CharactersSettings().GetLegendaryTransformVfxData("chev_04")->delayChangeToLegendaryModel;
    EXPECT_FALSE(theirs.DoLegendary());

    EXPECT_TRUE(mine.DoLegendary());
    // The skill is ordered while the fighter still has its ordinary model. It has to wait for the
    // change and then play on the legendary one.
    mine.DoActivateSuperSkill({EEffectType::Block});
    StepSeconds(delay - Margin);
    EXPECT_FALSE(mine.Model()->IsLegendary());
    StepSeconds(2 * Margin);
    ASSERT_TRUE(mine.Model()->IsLegendary());
    EXPECT_EQ(AnimationOf(mine), "Skill");
    EXPECT_EQ(mine.Character()->LongActiveSkills(), std::vector{EEffectType::Block});
    EXPECT_EQ(theirs.Character()->FollowChar(), mine.Character());
    // A fighter that is already transformed refuses to do it again.
    EXPECT_FALSE(mine.DoLegendary());

    mine.RemoveSuperSkillEffects(true);
    StepSeconds(2);
    EXPECT_FALSE(mine.Model()->IsLegendary());
    EXPECT_EQ(ProgressOf(mine), 1);
    // Both changes of model are over, and neither may leave the replaced figure behind.
    EXPECT_EQ(FighterCount(), 2u);
}

TEST_F(FighterSlot, LongEffectExistsOnceAndEndsWithTheRound)
{
    Field("chev_01");
    const std::string id = mine.Model()->LongVfxList().at(0).vfxId;
    const std::string effect = tables.CharactersSettings().GetLongSuperSkillTemplate(id);
    mine.DoActivateSuperSkill({});
    StepSeconds(3);
    // The effect is already running, so activating it again must not add a second one.
    mine.DoActivateSuperSkillSelf();
    EXPECT_EQ(Emitting(mine, effect), 1);

    mine.RemoveSuperSkillEffects(true);
    // Emission stops at once, but the object may stay until its last particles have faded, hence
    // the wait before it is looked for.
    EXPECT_EQ(Emitting(mine, effect), 0);
    StepSeconds(5);
    EXPECT_FALSE(mine.Object().Find(effect));
}

TEST_F(FighterSlot, BotStandsBesideALivingEnemyAndBothFaceEachOther)
{
    Field("chev_01");
    theirs.SetIsBot(true);
    GameObject& card = *mine.Object().Parent();
    // A quarter turn about Y takes the X axis to -Z, so a place 3 units along the card's X axis
    // becomes (0, 0, -3).
    card.SetLocalRotation(QQuaternion::fromEulerAngles(0, 90, 0));
    StepFrames(2);
    const auto facing = [](const ARChar& slot) {
        return slot.GetTransformForFollow()->Rotation() * QVector3D(0, 0, 1);
    };
    EXPECT_LT(theirs.Object().Position().distanceToPoint({0, 0, -3}), 1e-3);
    EXPECT_NEAR(facing(mine).z(), -1, 1e-3);
    EXPECT_NEAR(facing(theirs).z(), 1, 1e-3);

    mine.DoDeath();
    // With its enemy dead the bot keeps its place, though it still turns. From (0, 0, -3) the card
    // is now 5 along X and 2 up. Height is left out of the facing: counted in, X would be 5 /
    // sqrt(29), about 0.93, and not 1.
    card.SetLocalPosition({5, 2, -3});
    StepFrames();
    EXPECT_LT(theirs.Object().Position().distanceToPoint({0, 0, -3}), 1e-3);
    EXPECT_NEAR(facing(theirs).x(), 1, 1e-3);
}

TEST_F(FighterSlot, DashesAndBoltsReachTheEnemyWhereverItStands)
{
    // A blade dashes half-way to strike; a caster's bolt flies from its hand to the enemy's feet.
    Spawn<Camera>();
    const float strike = Record("chev_01").attacks[0].hitTime;
    const auto dashed = [this] { return RootX(*mine.Model()); };
    // The distances run from near to far, and the nearest comes with cards at a tenth of their
    // size, so a reach that ignored the scale would fail.
    const struct {
        float distance;
        float cardScale;
    } placements[]{{1.2f, 1}, {3, 1}, {0.3f, 0.1f}, {7, 1}};
    for (const auto& [distance, cardScale] : placements) {
        SCOPED_TRACE(distance);
        for (ARChar* slot : {&mine, &theirs})
            slot->Object().Parent()->SetLocalScale(QVector3D(1, 1, 1) * cardScale);
        theirs.Object().Parent()->SetLocalPosition({distance, 0, 0});
        Field("chev_01", "mage_01");
        StepFrames();

        // Measured before each strike, because the root needn't rest at zero.
        const float rest = dashed();
        mine.DoAttack1({});
        StepSeconds(strike);
        // The share of the distance is compared, not the length: at 3 units the dash must cover
        // 1.2 to 1.8.
        EXPECT_NEAR((dashed() - rest) / distance, 0.5f, 0.1f);
        StepSeconds(2);

        // Effects left over from the dash stand near X = 0 and would pass for a bolt that has
        // arrived.
        for (ParticleSystem* effect : mine.Object().GetComponentsInChildren<ParticleSystem>())
            effect->Object().Destroy();
        theirs.DoAttack1({});
        // Starts at the caster's own place and keeps the smallest X that any sprite reaches in 60
        // steps of 0.02 s, or 1.2 s.
        float nearest = distance;
        for (int frame = 0; frame < 60; ++frame) {
            StepSeconds(0.02f);
            for (const Sprite& sprite : CaptureStage(nullptr, 1).sprites)
                nearest = std::min(nearest, sprite.centre.x());
        }
        EXPECT_NEAR(nearest / distance, 0, 0.15f);
    }

    // Without an enemy to face, a fighter strikes as far as it was made to, whoever else stands on the table.
    mine.SetFollowObject(nullptr);
    const float rest = dashed();
    mine.DoAttack1({});
    StepSeconds(strike);
    // No distance scales the dash now, so it has the length built into the clip, about 1.5.
    EXPECT_NEAR(dashed() - rest, 1.5f, 0.3f);

    // A model played without a fighter, as on the flyer, reaches the enemy that it is told it faces.
    GameObject& flyer = GameObject::Create("Flyer");
    CharacterModel& lone = Finish(FighterTemplate::Load("models/chev_01", flyer)).Result().InstantiateModel(flyer);
    GameObject& foe = GameObject::Create("Foe");
    foe.SetLocalPosition({1.2f, 0, 0});
    Placement::Face(lone.ModelsRoot(), foe.Position());
    // Turning the model sets only its direction; the length of the dash comes from the enemy given
    // here.
    lone.SetFacedEnemy(&foe);
    const float start = RootX(lone);
    lone.StartAttack("attack_1");
    StepSeconds(strike);
    // With the foe at 1.2 the dash should cover about 0.6.
    EXPECT_NEAR((RootX(lone) - start) / 1.2f, 0.5f, 0.1f);
}

TEST_F(FighterSlot, DuelBotTakesOverAFighterWithItsStateAndColour)
{
    Field("chev_01");
    EXPECT_EQ(mine.CardBorderGlow().color, game.MyColor());
    EXPECT_EQ(theirs.CardBorderGlow().color, game.EnemyColor());

    auto& duel = Spawn<BotDuel>();
    const ARChar& spare = duel.ArCharBot();
    // The duel's slot gets a fighter of its own first, so the takeover has to replace one and not
    // just fill an empty place.
    Finish(duel.CreateCharacter("elf_01"));
    // Killed before the handover, so that the state has something to carry across besides the
    // default.
    theirs.DoDeath();
    const CardTargets::Target entry = registry.GetTarget(&theirs);
    duel.SetupCharacter(*entry);
    duel.TakeAwayCharacter(*entry, *theirs.Object().Parent(), nullptr, &theirs);

    EXPECT_EQ(registry.GetBotTarget(), entry);
    // The fighter loaded for the duel is gone, which leaves mine and the one taken over.
    EXPECT_EQ(FighterCount(), 2u);
    EXPECT_FALSE(theirs.Character() || theirs.CardBorderGlow().IsActive());
    EXPECT_EQ(spare.CharId(), "orc_01");
    EXPECT_EQ(spare.CurrentState(), ECharState::Dead);
    EXPECT_EQ(spare.CardBorderGlow().color, game.EnemyColor());
    EXPECT_EQ(spare.Character()->FollowChar(), mine.Character());
    EXPECT_EQ(spare.Character()->ArCharRoot(), &duel.BotRoot());
}

TEST_F(FighterSlot, RandomAttacksRunInOneLoopAndSpareTheNextBattle)
{
    auto& executor = Spawn<RandomCharActionsExecutor>();
    int attacks = 0;
    // New fighters come without handlers, so the counter is attached again whenever the slots are
    // filled.
    const auto field = [&] {
        Field("chev_01");
        for (ARChar* slot : {&mine, &theirs})
            slot->Character()->onStartAttack.Add(slot, [&attacks] { ++attacks; });
    };
    field();
    executor.StartPlay();
    // A second start must not add a second loop, which would show as two attacks below.
    executor.StartPlay();
    executor.StopPlay();
    StepSeconds(4.9f);
    EXPECT_EQ(attacks, 0);
    StepSeconds(26);
    // After 30.9 s there is one attack: the stop lets the one already due happen and then ends the
    // loop.
    EXPECT_EQ(attacks, 1);

    executor.StartPlay();
    executor.StopPlay();
    // The fighters are replaced while an attack from the stopped loop may still be due; it must
    // not be carried out by the new ones.
    field();
    StepSeconds(16);
    EXPECT_EQ(attacks, 1);
}

TEST_F(FighterSlot, BoosterFacesItsFighterAndReportsEachEffect)
{
    Field("chev_01");
    FighterTemplate source = Finish(FighterTemplate::Load("models/boost_01", mine)).Result();
    // Replaces the effects from the file with a single one whose times the test knows.
    source.record.effects = {{.effect = "aura", .position = {}, .color = {}, .start = 0.5f, .duration = 1}};
    auto& holder = Spawn<ARBooster>();
    holder.Object().SetLocalPosition({2, 0, 0});
    BoosterModel& booster = holder.SetBooster(source, "boost_01");
    const auto& aura = *booster.Object().Find("aura")->GetComponent<ParticleSystem>();
    booster.OnFinish = [&holder] { holder.OnFinishBooster(); };
    holder.SetFollowObject(mine);
    holder.DoBoosterEffects();

    // The steps add up to 0.45, 0.95 and 1.05 s. The aura starts at 0.5 and is off by 1.05, so its
    // duration of 1 counts from the start of the booster's effects, not from its own start.
    for (const auto& [seconds, isEmitting] : {std::pair(0.45f, false), {0.5f, true}, {0.1f, false}}) {
        StepSeconds(seconds);
        EXPECT_EQ(aura.IsEmitting(), isEmitting);
    }
    EXPECT_EQ(holder.CurrentState(), ARBooster::EBoostState::Finish);
    // The booster stands at X = 2 and looks back along -X to its fighter.
    EXPECT_NEAR((booster.Object().Rotation() * QVector3D(0, 0, 1)).x(), -1, 1e-3);
    holder.DestroyBooster();
    EXPECT_FALSE(holder.IsModelCreated());
}

} // namespace
} // namespace Skarn
