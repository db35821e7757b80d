/*
 * Runs the super skill scripts of single fighters on a two-card table and checks the models,
 * emitters and animations they leave behind. Most tests follow one path: Field places the
 * fighters, Activate starts the skill and waits for it, hits or attacks feed the script, and
 * RemoveSuperSkillEffects ends the round. Round data such as the winner or a negated action has to
 * be in the shared battle before the call that reads it. The last test loads the shipped content
 * instead and looks for scripts and effects that cannot be found.
 */
#include "presentation/effects/ModelComponents.h"
#include "presentation/skills/ModelSuperSkills.h"
#include "tests/presentation/TableTest.h"

namespace Skarn {
namespace {

class SuperSkillScripts : public TableTest {
protected:
    /// Lets the skill, and the transformation or model swap that it may bring, run its course.
    void Activate(std::vector<EEffectType> skills = {})
    {
        mine.DoActivateSuperSkill(std::move(skills));
        Settle();
    }

    void Settle()
    {
        // ASSERT macros return only from the function they stand in, which must be void. After a
        // timeout the extra three seconds are skipped, but the calling test goes on.
        ASSERT_TRUE(StepUntil([] { return !Engine::Busy::IsAny(); }));
        StepSeconds(3);
    }
};

TEST_F(SuperSkillScripts, DoppelgangerBorrowsTheEnemyAndReturnsAsWinnerOrLoser)
{
    for (const auto& [winner, pose] : {std::pair("me", "Idle"), {"foe", "Death"}}) {
        Field("shadow_03");
        Activate();
        EXPECT_EQ(mine.Model()->CharId(), "shadow_03");
        Activate({EEffectType::EvilTwin});
        EXPECT_EQ(mine.Model()->CharId(), "orc_01");
        EXPECT_EQ(mine.Model()->Owner(), &mine);
        EXPECT_EQ(ProgressOf(mine), 1);

        // The winner must be known before the effects are removed, because the returning fighter
        // takes its pose from it: Idle when "me" won, Death when "foe" did.
        battle.round.WinnerId = winner;
        mine.RemoveSuperSkillEffects(false);
        StepSeconds(1.6f);
        EXPECT_EQ(mine.Model()->CharId(), "shadow_03");
        EXPECT_EQ(AnimationOf(mine), pose);
        // The borrowed model has to be gone and not merely hidden beneath the fighter's own one.
        EXPECT_EQ(mine.Object().GetComponentsInChildren<CharacterModel>().size(), 1u);
    }
}

TEST_F(SuperSkillScripts, DoppelgangerKeepsItsModelWhenTheOtherCannotBeLoaded)
{
    Field("shadow_03");
    const CharacterModel* own = mine.Model();
    // The skill finds its double through the battle data and not through the model on the table,
    // which is still the orc. Comparing pointers below shows that the fighter's own model was
    // never replaced by a fresh copy.
    battle.participants[1].FighterId = "nobody";
    Activate({EEffectType::EvilTwin});
    EXPECT_EQ(mine.Model(), own);
    EXPECT_EQ(loggedErrors.size(), 1u);
}

TEST_F(SuperSkillScripts, DoppelgangerTogglesInThePreview)
{
    game.SetCurrentGameMode(EGameMode::Preview);
    Field("shadow_03", "elf_01");
    // In the preview no round end is needed to change back: the first activation borrows the elf
    // and the second restores the fighter.
    for (const char* shown : {"elf_01", "shadow_03"}) {
        Activate({EEffectType::EvilTwin});
        EXPECT_EQ(mine.Model()->CharId(), shown);
    }
}

TEST_F(SuperSkillScripts, EnemyBlockAnswersOnlyANegatedSkillOfAnotherFighter)
{
    const struct {
        std::string enemy;
        std::string negatedOwner;
        // The last two rows differ from the first only in the enemy, so there it is the enemy's
        // model that keeps the block silent.
        bool answers;
    } cases[]{{"orc_01", "foe", true}, {"orc_01", "me", false}, {"mage_03", "foe", false}, {"shadow_03", "foe", false}};
    for (const auto& each : cases) {
        Field("mage_03", each.enemy);
        battle.round.Actions.resize(1);
        battle.round.Actions[0].OwnerId = each.negatedOwner;
        battle.round.Actions[0].SkillState = ESkillState::SkillNegated;
        Activate();
        EXPECT_EQ(mine.Model()->Object().GetComponent<EnemyBlockSuperSkill>()->IsActive(), each.answers) << each.enemy;
    }
}

TEST_F(SuperSkillScripts, ScriptThatPlaysALongSkillIsNotStartedAgain)
{
    struct Echo final : CustomSuperSkill {
        explicit Echo(CharacterModel& target)
            : CustomSuperSkill(true)
            , model(target)
        {
            params.isEnable = true;
            // The parameters point back to the script itself, so starting the long skill runs
            // DoSuperSkill, which starts the long skill again. Without a guard in the model this
            // would recurse without end.
            params.customSuperSkill = this;
        }
        void DoSuperSkill() override
        {
            ++starts;
            model.StartLongSuperSkill(params);
        }
        void RemoveSuperSkill() override { }

        CharacterModel& model;
        LongSuperSkillParams params;
        int starts = 0;
    };
    Field("chev_01");
    const auto& echo = Spawn<Echo>(*mine.Model());
    mine.Model()->StartLongSuperSkill(echo.params);
    EXPECT_EQ(echo.starts, 1);
}

TEST_F(SuperSkillScripts, FallenBuildsUpWithHitsUntilItsSecondShortSkill)
{
    Field("fallen_04");
    Activate();
    // Orbs that already emit after activation are subtracted, so that the counts below cover just
    // those lit by hits.
    const long ambient = Emitting(mine, "orb");
    const auto litAfterHit = [&] {
        mine.GotDamage();
        return Emitting(mine, "orb") - ambient;
    };
    // Each hit lights one more orb up to three; the fourth changes nothing.
    for (const int lit : {1, 2, 3, 3})
        EXPECT_EQ(litAfterHit(), lit);
    // A short skill spends the orbs, so the next hit starts again at one. After the second short
    // skill, hits light none.
    mine.DoSuperSkill();
    EXPECT_EQ(litAfterHit(), 1);
    mine.DoSuperSkill();
    EXPECT_EQ(litAfterHit(), 0);
}

TEST_F(SuperSkillScripts, SamuraiBuildsUpWithAttacksWithoutLimit)
{
    Field("samurai_03");
    Activate();
    // The repeated activation must not stack: one attack still lights one orb, not two.
    Activate();
    // Unlike the build-up that ends with its second short skill, this one refills after each of
    // three.
    for (int spent = 0; spent < 3; ++spent) {
        mine.DoAttack1();
        EXPECT_EQ(Emitting(mine, "orb"), 1);
        mine.DoSuperSkill();
    }
    mine.RemoveSuperSkillEffects(false);
    mine.DoAttack1();
    EXPECT_EQ(Emitting(mine, "orb"), 0);
}

TEST_F(SuperSkillScripts, JinnTakesTheColourOfItsFirstActiveSkill)
{
    const Jinn4SkillColor expected = Record("jinn_04_legendary").superSkill.script.skillColors.back();
    Field("jinn_04");
    // The skill with the expected colour comes first in the list, so FireDamage behind it must not
    // decide the colour.
    Activate({expected.skillId, EEffectType::FireDamage});
    const auto& aura = *mine.Object().Find("aura")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(aura.IsEmitting());
    EXPECT_EQ(aura.StartColor(), expected.color);
    mine.RemoveSuperSkillEffects(false);
    EXPECT_FALSE(aura.IsEmitting());
}

TEST_F(SuperSkillScripts, CompanionFightsAlongAndLeavesAfterTheRound)
{
    Field("fallen_03");
    const GameObject& companion = *mine.Object().Find("companion");
    EXPECT_FALSE(companion.IsActiveSelf());
    Activate();
    mine.DoAttack1();
    EXPECT_EQ(companion.GetComponent<Animator>()->CurrentState(), "attack_1");

    mine.RemoveSuperSkillEffects(false);
    // Activating right after the removal must cancel the pending farewell. Activate waits at least
    // three seconds, far longer than the half second a farewell takes, so one left running would
    // have hidden the companion by now.
    Activate();
    EXPECT_TRUE(companion.IsActiveSelf());
    EXPECT_EQ(companion.GetComponent<ModelRenderer>()->Progress(), 1);

    mine.RemoveSuperSkillEffects(false);
    StepSeconds(0.45f);
    EXPECT_TRUE(companion.IsActiveSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(companion.IsActiveSelf());
}

TEST_F(SuperSkillScripts, RotatorSpinsOnlyWhileTheFighterLives)
{
    Field("chev_04");
    Activate();
    // at() throws if the fighter carries no Rotator, so the test cannot pass without one.
    const GameObject& part = mine.Object().GetComponentsInChildren<Rotator>().at(0)->Object();
    const auto isTurning = [&] {
        const QQuaternion before = part.LocalRotation();
        StepFrames(5);
        return part.LocalRotation() != before;
    };
    EXPECT_TRUE(isTurning());
    mine.DoDeath();
    EXPECT_FALSE(isTurning());
}

TEST_F(SuperSkillScripts, ContentCarriesEveryScriptAndNamesOnlyEffectsThatExist)
{
    const CharactersSettings& characters = tables.CharactersSettings();
    GameObject& shelf = GameObject::Create("Shelf");
    std::set<std::string> kinds;
    for (const CharacterModelInfo& row : characters.characters) {
        for (const std::string& key : {row.characterBundle, row.legendaryCharacterBundle}) {
            if (key.empty())
                continue;
            const FighterTemplate source = Finish(FighterTemplate::Load(key, shelf)).Result();
            source.InstantiateCharacter(shelf);
            for (const Component* component : shelf.GetComponentsInChildren<Component>())
                kinds.insert(typeid(*component).name());
            for (const LongEffectRecord& effect : source.record.superSkill.longSkill.longEffects)
                EXPECT_TRUE(characters.GetLongSuperSkill(effect.id)) << key << ": " << effect.id;
            shelf.DestroyChildren();
        }
    }
    for (const char* kind : {"Doppelganger", "EnemyBlock", "Fallen4LegendAccum", "Samurai3Accum", "Jinn4LegendColor",
             "SummFallen3", "MaterialParameterAnim", "ScaleAnimEffect", "Rotator", "CustomBoss01IdleEffect"}) {
        EXPECT_TRUE(std::ranges::any_of(kinds, [kind](const auto& name) { return name.find(kind) != name.npos; }))
            << kind;
    }

    // The returned effects are dropped. What counts is that no lookup logs an error, which the
    // final check demands.
    for (const auto& row : characters.longSuperSkills)
        SceneLibrary::Effect(row.vfxTemplate);
    for (const auto& row : characters.legendaryTransformationVfxList)
        SceneLibrary::Effect(row.vfx);
    // A copy, so that the personal overrides can be appended without changing the shared settings.
    std::vector<RoundEventData> events = characters.GetRoundEvents().SharedConfig;
    for (const auto& personal : characters.GetRoundEvents().PersonalConfig)
        events.insert(events.end(), personal.Overrides.begin(), personal.Overrides.end());
    for (const RoundEventData& event : events)
        std::ranges::for_each(event.VFXTemplates, SceneLibrary::Effect);
    EXPECT_EQ(loggedErrors, std::vector<std::string>());
}

} // namespace
} // namespace Skarn
