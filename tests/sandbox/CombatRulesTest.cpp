/*
 * Pins the arithmetic of a round with fighters whose numbers are simple enough to work out by
 * hand, then plays rounds with every shipped hero to check that they end properly and in
 * reasonable time. Plain, Skill and Fight build the small cases: equal fighters, one skill each,
 * and "a" to strike first. Expected values are mostly read from an action's recorded states, which
 * show the fighters before that action's damage. The last test judges taps against a real blessing
 * entry.
 */
#include "data/tables/ContentTables.h"
#include "engine/Assets.h"
#include "sandbox/battle/rules/BlessingRules.h"
#include "sandbox/battle/rules/RoundRules.h"

#include <gmock/gmock.h>

#include <set>

namespace Skarn {
namespace {

using enum EEffectType;

/// 100 health, a steady 20 damage, and nothing left to chance.
Combatant Plain(std::vector<CombatSkill> skills = {})
{
    Combatant fighter;
    fighter.FighterId = "plain";
    fighter.Health = fighter.MaxHealth = 100;
    fighter.Damage = {20, 20};
    fighter.Skills = std::move(skills);
    return fighter;
}

// The second range is twice the first, so a test can tell which of the two was applied.
CombatSkill Skill(EEffectType type, float value, int cooldown = 0)
{
    return {type, {value, value}, {2 * value, 2 * value}, cooldown};
}

/// "a" strikes first, by a blessing too slight to show in any number.
BattleRound Fight(Combatant a, Combatant b, bool usesSuperSkill = false)
{
    // Both fighters are copies here, so the caller's own keep their health; a test that needs the
    // wounds calls RoundRules::Fight directly.
    Dice dice(1);
    return RoundRules::Fight({"b", &b}, {"a", &a, 1.0001f, usesSuperSkill}, dice);
}

TEST(CombatRules, TheBetterBlessingStrikesFirstAndHarderAndWoundsRemain)
{
    Combatant a = Plain();
    Combatant b = Plain();
    b.Armor = 100;
    Dice dice(1);
    const BattleRound round = RoundRules::Fight({"b", &b}, {"a", &a, 2}, dice);

    EXPECT_EQ(round.Actions[0].OwnerId, "a");
    // A gain of 2 doubles 20 to 40, and 100 armour halves that to 20. The defender is still at
    // 100, because the state is taken before the hit.
    EXPECT_EQ(round.Actions[0].RawActionValue, 40);
    EXPECT_EQ(round.Actions[0].Damage(), 20);
    EXPECT_EQ(round.Actions[0].DefenderState.HP(), 100);
    EXPECT_EQ(round.WinnerId, "a");
    // Five hits of 20 bring b down, and b answers four times in between: 100 - 4 * 20 = 20.
    EXPECT_EQ(a.Health, 20);
}

TEST(CombatRules, EachLastingSkillDoesWhatItsTextSays)
{
    const struct {
        CombatSkill skill;
        int ownHealth;
        int enemyHealth;
    } afterOneExchangeFromHalfHealth[] = {
        {Skill(DmgMod, 0.5f), 30, 70},
        {Skill(Leech, 0.5f), 40, 80},
        {Skill(Regen, 0.05f), 40, 80}, // The second attack's share is counted in as well.
        {Skill(DamageCut, 0.5f), 40, 80},
        {Skill(FireDamage, 0.5f), 30, 70},
        {Skill(ExtraDamage, 0.25f), 30, 75},
        {Skill(Reflect, 0.5f), 30, 70},
        {Skill(CurseDamage, 0.05f), 30, 75},
        {Skill(DmgSteal, 0.25f), 35, 75},
        {Skill(EvilTwin, 0.25f), 30, 75},
    };
    // Without a skill the exchange would leave 30 and 80. Leech at 0.5 returns 10 of the 20 dealt,
    // for 40; DmgMod at 0.5 deals 30, for 70.
    for (const auto& expected : afterOneExchangeFromHalfHealth) {
        SCOPED_TRACE(EnumHelpers::ToString(expected.skill.Type));
        Combatant hero = Plain({expected.skill});
        // Starting at half health leaves room for healing to show below the maximum.
        hero.Health = 50;
        // The third action is a's second attack, whose states hold the outcome of one blow from
        // each side.
        const BattleAction third = Fight(hero, Plain()).Actions[2];
        EXPECT_EQ(third.AttackerState.HP(), expected.ownHealth);
        EXPECT_EQ(third.DefenderState.HP(), expected.enemyHealth);
    }
}

TEST(CombatRules, EachStrikeComesAfterItsCooldown)
{
    // Armour halves what doesn't bypass it: Damage 20 * 2 / 2 = 20 against a raw 40, and
    // ConstDamage (20 + 30) / 2 = 25. Heal could restore 90, but two enemy blows have taken just
    // 40.
    const std::pair<CombatSkill, int> valueOfThirdAction[] = {
        {Skill(Damage, 2, 2), 20},
        {Skill(RawDamage, 2, 2), 40},
        {Skill(PiercingRawDamage, 2, 2), 40},
        {Skill(ConstDamage, 30, 2), 25},
        {Skill(HPDamage, 0.1f, 2), 15},
        {Skill(AccumDamage, 1, 2), 30},
        {Skill(Heal, 0.9f, 2), 40},
    };
    Combatant armoured = Plain();
    armoured.Armor = 100;
    for (const auto& [skill, value] : valueOfThirdAction) {
        // With a cooldown of 2, two ordinary attacks come first and the skill is a's third action.
        const BattleAction strike = Fight(Plain({skill}), armoured).GetActions("a").at(2);
        EXPECT_EQ(strike.ActionId, "attack_skill1");
        EXPECT_EQ(strike.ActionType, skill.Type);
        EXPECT_EQ(strike.Damage(), value) << EnumHelpers::ToString(skill.Type);
    }
}

TEST(CombatRules, TheSuperSkillTransformsBoostsAndFeedsTheCountdown)
{
    Combatant legend = Plain({Skill(Damage, 1, 2)});
    legend.IsLegendary = true;
    Combatant sack = Plain();
    // Outlasts the second strike at index 7: four attacks of 20 and two strikes of 40 make 160 at
    // most.
    sack.Health = sack.MaxHealth = 200;
    sack.Damage = {1, 1};
    const std::vector<BattleAction> actions = Fight(legend, sack, true).GetActions("a");

    EXPECT_EQ(actions[0].ActionId, "transform");
    EXPECT_EQ(actions[1].ActionId, "activate");
    EXPECT_THAT(actions[1].ActiveSkills, testing::ElementsAre(Damage));
    EXPECT_TRUE(actions[1].AttackerState.IsLegendary);
    // Transform, activate and two attacks come before it. The boosted value of 2 turns 20 damage
    // into 40, where the plain value would leave 20.
    EXPECT_EQ(actions[4].Damage(), 40);
    // As the HUD reads it: the first action's cooldown, then that of the one after a strike less the strike's place.
    EXPECT_EQ(actions[0].AttackerState.Cooldown, 2);
    // The strike has index 4, so the next action must carry 6 for the countdown to read 2.
    EXPECT_EQ(actions[5].AttackerState.Cooldown - 4, 2);
    EXPECT_EQ(actions[7].ActionId, "attack_skill1");
}

TEST(CombatRules, NegationCancelsEvenAPaidSkillAndRevivalWorksOnce)
{
    // A negator of 1 works every time, so neither "activate" nor a skill strike may appear among
    // a's actions.
    for (const BattleAction& action :
        Fight(Plain({Skill(Damage, 3, 2)}), Plain({Skill(SkillNegator, 1)}), true).GetActions("a")) {
        EXPECT_EQ(action.SkillState, ESkillState::SkillNegated);
        EXPECT_THAT(action.ActionId, testing::AnyOf("attack_1", "attack_2"));
    }

    Combatant frail = Plain({Skill(Revive, 0.4f)});
    frail.Health = 1;
    const BattleRound round = Fight(Plain(), frail);
    // The first blow fells b at 1 health, and 0.4 of the maximum of 100 brings it back with 40.
    EXPECT_EQ(round.Actions[1].AttackerState.HP(), 40);
    // One blow before the revival and two of 20 after it; a second revival would need more.
    EXPECT_EQ(round.GetActions("a").size(), 3u);
    EXPECT_EQ(round.LoserId, "b");
}

TEST(CombatRules, EveryHerosRoundsArePlayableAndBrisk)
{
    const ContentTables tables(Assets::ContentFolder());
    const std::vector<std::string> ids = tables.CharactersSettings().GetAllCharsIds();
    std::set<std::string> actionIds;
    std::set<EEffectType> eventTypes;
    float totalTime = 0;
    // The sets of actions and events checked at the end are filled by these draws, so another seed
    // or another order of drawing can leave a rare one out.
    Dice dice(7);
    constexpr int RoundsPerHero = 12;
    for (int count = 0; count < RoundsPerHero * std::ssize(ids); ++count) {
        // Twelve rounds in a row go to each hero, the first against its own kind and the rest
        // against random opponents.
        Combatant a = Combatant::Create(tables, ids[count / RoundsPerHero], 10);
        Combatant b = Combatant::Create(tables, count % RoundsPerHero == 0 ? a.FighterId : dice.Pick(ids), 10);
        SCOPED_TRACE(a.FighterId + " against " + b.FighterId);
        BattleRound round = RoundRules::Fight({"a", &a, dice.Between({1, 2}), dice.Chance(0.5f)},
            {"b", &b, dice.Between({1, 2}), dice.Chance(0.5f)}, dice);
        // Done before any time is measured, so the limits apply to the overlapped round.
        RoundRules::Overlap(round);

        ASSERT_NE(a.IsAlive(), b.IsAlive());
        ASSERT_EQ(round.WinnerId, a.IsAlive() ? "a" : "b");
        ASSERT_EQ(round.Actions.back().ActionId, "death");
        ASSERT_EQ(round.Actions.back().OwnerId, round.LoserId);
        ASSERT_LT(RoundRules::PlaybackTime(round), 45);
        totalTime += RoundRules::PlaybackTime(round);
        for (const BattleAction& action : round.Actions) {
            // Holds in both directions: a fighter without health does nothing but die, and nobody
            // dies with health left.
            ASSERT_EQ(action.AttackerState.HP() == 0, action.ActionId == "death");
            actionIds.insert(action.ActionId);
            for (const RoundEvent& event : action.Events)
                eventTypes.insert(event.Type);
        }
    }

    EXPECT_LT(totalTime / RoundsPerHero / ids.size(), 15);
    EXPECT_THAT(actionIds,
        testing::ElementsAre("activate", "attack_1", "attack_2", "attack_3", "attack_skill1", "death", "transform"));
    std::set<EEffectType> drawnTypes;
    for (const RoundEventData& row : tables.CharactersSettings().GetRoundEvents().SharedConfig)
        drawnTypes.insert(row.Type);
    // Equality means that every event type which occurs has a row in the shared config, and that
    // every row's type occurs.
    EXPECT_EQ(eventTypes, drawnTypes);
}

TEST(BlessingJudgement, FollowsThePanel)
{
    const ContentTables tables(Assets::ContentFolder());
    // Zones of 0.5, 0.42, 0.34, 0.27 and 0.2; each adds 0.2 damage and 1 energy, the last 2.
    const FighterBlessingItem& knight = *tables.FightersBlessing().Find("chev_01");
    // A tap must fall below the current zone, so 0.5 misses the first. A hit moves on to the next,
    // smaller zone and a miss stays: of 0.9, 0.9, 0.45, 0.4, 0.4 the third and fourth hit, for 1.4
    // and 2. The last case shows that taps after the fifth don't count, as one of its zeros
    // scores.
    const struct {
        std::vector<float> taps;
        float gain;
        float energy;
    } cases[] = {
        {{}, 1, 0},
        {{0.5f}, 1, 0},
        {{0.45f, 0.45f}, 1.2f, 1},
        {{0.9f, 0.9f, 0.45f, 0.4f, 0.4f}, 1.4f, 2},
        {{0, 0, 0, 0, 0}, 2, 6},
        {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 1.2f, 1},
    };
    for (const auto& [taps, gain, energy] : cases) {
        const BlessResult result = BlessingRules::Judge(knight, taps);
        EXPECT_EQ(result.Gain, gain);
        EXPECT_EQ(result.Energy, energy);
        EXPECT_EQ(result.Blessed, energy > 0);
    }
}

} // namespace
} // namespace Skarn
