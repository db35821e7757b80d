/*
 * Plays out a whole round at once and returns it as a list of actions with events for later
 * playback. Fight hands the entries to a RoundWriter, whose Run orders the sides, rolls negations,
 * settles damage, writes the openers and alternates turns until a fighter is dead. The order
 * matters: powers depend on the negations, and turns on the settled damage. Wounds land on the
 * entries' own Combatants and outlast the round. Overlap and PlaybackTime work on the finished
 * list, and the time reflects parallel actions only if Overlap has run before.
 */
#include "sandbox/battle/rules/RoundRules.h"

#include "core/helpers/MathHelpers.h"
#include "sandbox/battle/rules/Moves.h"

namespace Skarn {
namespace {

using enum EEffectType;
using namespace Moves;

/// Armour of this value halves the damage.
constexpr float HalvingArmor = 100;
/// No mix of skills and gear makes a fighter untouchable.
constexpr float MaxDefence = 0.7f;
/// Two healers could fight for ever, so late blows grow stronger.
constexpr int TurnsBeforeFury = 10;
constexpr float FuryPerTurn = 0.15f;

/// One attack before the defender has had its say.
struct Blow {
    EEffectType type = Damage;
    float amount = 0;
    float factor = 1;
};

std::pair<float, float> Scaled(std::pair<float, float> range, float factor)
{
    return {range.first * factor, range.second * factor};
}

/// Writes down one round, action by action.
class RoundWriter {
public:
    RoundWriter(const RoundEntry& first, const RoundEntry& second, Dice& dice)
        : m_sides{RoundFighter(first), RoundFighter(second)}
        , m_dice(dice)
    {
    }

    BattleRound Run()
    {
        // The higher gain strikes first: 1.4 against 1.6 gives a negative lead and swaps the
        // sides, and a tie is tossed. This must be settled before anything else, as the openers
        // and the turns go by position in m_sides.
        const float lead = m_sides[0].Gain - m_sides[1].Gain;
        if (lead < 0 || (lead == 0 && m_dice.Chance(0.5f)))
            std::swap(m_sides[0], m_sides[1]);

        RollNegations();
        SettleDamage();
        PlayOpeners();
        for (; m_sides[0].Fighter->IsAlive() && m_sides[1].Fighter->IsAlive(); ++m_turn)
            TakeTurn(m_sides[m_turn % 2]);

        // The loop ends with one fighter dead, so if the first side lives, the loser is the
        // second.
        RoundFighter& loser = m_sides[m_sides[0].Fighter->IsAlive() ? 1 : 0];
        Begin(loser, Death);
        m_round.LoserId = loser.ParticipantId;
        m_round.WinnerId = EnemyOf(loser).ParticipantId;
        // Empties m_round, so a writer can run only once.
        return std::move(m_round);
    }

private:
    // Tells the sides apart by address, so it must be given an element of m_sides; for a copy it
    // would return the first side.
    RoundFighter& EnemyOf(const RoundFighter& side) { return m_sides[&side == &m_sides[0] ? 1 : 0]; }

    void RollNegations()
    {
        // The first side rolls first. If it negates the second, that side's own SkillNegator skill
        // no longer counts in its roll, and only its gear can still negate.
        for (RoundFighter& side : m_sides)
            EnemyOf(side).IsNegated = m_dice.Chance(side.Power(SkillNegator));
    }

    void SettleDamage()
    {
        for (RoundFighter& side : m_sides) {
            const RoundFighter& enemy = EnemyOf(side);
            // Both lines start from the Combatants' unmodified damage, so the result does not
            // depend on which side is settled first. Example: a side with 100 damage and a
            // DmgSteal of 0.25 faces 80. It gets 100 + 20 = 120, or 180 at a gain of 1.5, while
            // the enemy's own share falls to 60.
            const auto own = Scaled(side.Fighter->Damage, 1 + side.Power(DmgMod) - enemy.Power(DmgSteal));
            const auto taken = Scaled(enemy.Fighter->Damage, side.Power(DmgSteal) + side.Power(EvilTwin));
            side.Damage = Scaled({own.first + taken.first, own.second + taken.second}, side.Gain);
        }
    }

    void PlayOpeners()
    {
        // Separate loops place both transformations side by side, then both activations. Overlap
        // needs this, since it pairs only neighbouring actions with equal offsets.
        for (RoundFighter& side : m_sides) {
            if (side.IsBoosted() && side.Fighter->IsLegendary) {
                Begin(side, Transformation);
                // Set after Begin, so the record of the transformation itself still shows the
                // fighter untransformed.
                side.IsTransformed = true;
            }
        }
        for (RoundFighter& side : m_sides) {
            if (!side.IsBoosted())
                continue;
            BattleAction& action = Begin(side, Activation);
            for (const CombatSkill& skill : side.Fighter->Skills)
                action.ActiveSkills.push_back(skill.Type);
        }
    }

    void TakeTurn(RoundFighter& side)
    {
        const CombatSkill* skill = side.TimedSkill();
        // With a cooldown of 2, a side attacks twice and uses the skill on its third turn.
        if (!skill || side.AttacksSinceSkill < skill->Cooldown) {
            Attack(side);
            return;
        }

        // Taken before Begin raises the count, so it is the zero-based place of this skill among
        // the side's actions, openers included.
        const int place = side.ActionCount;
        const float value = m_dice.Between(side.ValueOf(*skill));
        if (skill->Type == Heal)
            HealSelf(side, value);
        else
            Strike(side, SkillStrike, SkillBlow(side, skill->Type, value));
        side.LastSkillAction = place;
        side.AttacksSinceSkill = 0;
        // Cleared only now because AccumDamage needs the sum for its blow. Damage reflected back
        // during that strike is forgotten with it.
        side.DamageTakenSinceSkill = 0;
        // The counter is already back at 0, so this attack counts towards the next cooldown.
        if (skill->Type == Heal)
            Attack(side); // Healing does not cost the turn.
    }

    void Attack(RoundFighter& side)
    {
        const float damage = RollDamage(side);
        if (m_dice.Chance(side.Fighter->CritChance + side.Power(CritChance))) {
            const float factor = 1 + side.Fighter->CritGain;
            // The amount already includes the factor, which goes along for the record: a CritGain
            // of 0.5 turns 100 into 150 with a factor of 1.5.
            Strike(side, CriticalAttack, {Crit, damage * factor, factor});
        } else {
            // Parity of the side's action count alternates the two moves. Openers count too, so
            // after a lone activation the second attack comes first.
            Strike(side, side.ActionCount % 2 == 0 ? LightAttack : SecondAttack, {Damage, damage});
        }
        ++side.AttacksSinceSkill;
    }

    float RollDamage(const RoundFighter& side)
    {
        // Turns of both sides count, from 0. Turn 10 still adds nothing; turn 12 adds 0.3 and
        // multiplies the roll by 1.3.
        const float fury = FuryPerTurn * static_cast<float>(std::max(0, m_turn - TurnsBeforeFury));
        return m_dice.Between(side.Damage) * (1 + fury);
    }

    Blow SkillBlow(const RoundFighter& side, EEffectType type, float value)
    {
        // The roll already contains the gain. ConstDamage applies it to its own value as well,
        // while the health-based additions leave it out. On 100 rolled damage, an HPDamage of 0.1
        // against 500 full health gives 150, and an AccumDamage of 0.5 after 80 lost gives 140.
        // For other types the value is a multiplier.
        const float damage = RollDamage(side);
        switch (type) {
        case ConstDamage:
            return {type, damage + value * side.Gain};
        case HPDamage:
            return {type, damage + value * static_cast<float>(EnemyOf(side).Fighter->MaxHealth)};
        case AccumDamage:
            return {type, damage + value * static_cast<float>(side.DamageTakenSinceSkill)};
        default:
            return {type, damage * value, MathHelpers::RoundHalfEven(value, 1)};
        }
    }

    void HealSelf(RoundFighter& side, float share)
    {
        BattleAction& action = Begin(side, SkillStrike);
        action.ActionType = Heal;
        // Holds what was really regained: a share of 0.2 at 95 of 100 health records 5, not 20.
        // The action began before this, so its snapshot shows the health before healing.
        action.ActionValue = side.Heal(share * static_cast<float>(side.Fighter->MaxHealth));
        action.RawActionValue = action.ActionValue;
        Report(Heal, side, side, action.ActionValue);
    }

    void Strike(RoundFighter& attacker, const Move& move, const Blow& blow)
    {
        RoundFighter& defender = EnemyOf(attacker);
        // Regeneration precedes Begin so that the snapshot already includes it; its event has to
        // wait until the action exists.
        const int regained = attacker.Heal(attacker.Power(Regen) * static_cast<float>(attacker.Fighter->MaxHealth));
        BattleAction& action = Begin(attacker, move);
        if (regained > 0)
            Report(Regen, attacker, attacker, regained, EEffectPhase::BeforeAction);
        // Turns 0 and 1 are the first of either side, and a turn holds one strike, so these
        // effects are reported once per side.
        if (m_turn < 2)
            ReportRoundLongEffects(attacker);

        action.RawActionValue = MathHelpers::RoundToInt(blow.amount);
        action.ActionFactor = blow.factor;
        if (const std::optional<EEffectType> defence = Avoid(defender, blow)) {
            action.ActionType = *defence;
            Report(*defence, defender, defender, action.RawActionValue);
        } else {
            action.ActionType = blow.type;
            // The recorded damage is not cut to the health left: 30 on a fighter with 12 stays 30,
            // and the follow-up effects are based on 30.
            action.ActionDamage = action.ActionValue = Soften(defender, blow);
            defender.Hurt(static_cast<float>(action.ActionDamage));
            if (blow.type == Crit || blow.type == Explosion)
                Report(blow.type, attacker, defender, action.ActionDamage);
            FollowUp(attacker, blow.type, static_cast<float>(action.ActionDamage));
        }

        // Waits until the follow-up effects are done, so a fighter finished off by burning can
        // revive as well.
        TryRevive(defender);
        // The dead do not hit back, so a round never ends with two deaths.
        if (defender.Fighter->IsAlive()) {
            // Reflect depends on the damage of this strike, CurseDamage on the attacker's full
            // health. Either can kill the attacker, hence the second chance to revive below.
            HurtByEffect(Reflect, defender, static_cast<float>(action.ActionDamage));
            HurtByEffect(CurseDamage, defender, static_cast<float>(attacker.Fighter->MaxHealth));
            TryRevive(attacker);
        }
    }

    void ReportRoundLongEffects(RoundFighter& side)
    {
        RoundFighter& enemy = EnemyOf(side);
        if (enemy.IsNegated)
            Report(SkillNegator, side, enemy, 0, EEffectPhase::BeforeAction);
        // Uses the upper bound of the enemy's damage and stays silent when the stolen amount
        // rounds to 0.
        if (const int stolen = MathHelpers::RoundToInt(side.Power(DmgSteal) * enemy.Fighter->Damage.second))
            Report(DmgSteal, side, enemy, stolen, EEffectPhase::BeforeAction);
    }

    std::optional<EEffectType> Avoid(const RoundFighter& defender, const Blow& blow)
    {
        for (const EEffectType defence : {Evade, Block}) {
            // Evade is rolled before Block, each with its own cap of 0.7. With both at the cap,
            // 0.3 * 0.3 = 0.09 of the blows still land. Piercing blows skip both rolls.
            if (blow.type != PiercingRawDamage && m_dice.Chance(std::min(defender.Power(defence), MaxDefence)))
                return defence;
        }
        return std::nullopt;
    }

    int Soften(const RoundFighter& defender, const Blow& blow)
    {
        float amount = blow.amount;
        // Armour applies first and the cut to what remains: 90 against 50 armour becomes 60, and a
        // DamageCut of 0.25 leaves 45. RawDamage ignores only the armour, PiercingRawDamage both.
        if (blow.type != PiercingRawDamage) {
            if (blow.type != RawDamage)
                amount *= HalvingArmor / (HalvingArmor + defender.Fighter->Armor);
            const float cut = amount * std::min(defender.Power(DamageCut), MaxDefence);
            if (cut > 0)
                Report(DamageCut, defender, defender, MathHelpers::RoundToInt(cut));
            amount -= cut;
        }
        // A blow that lands costs at least 1, however strong the defence.
        return std::max(1, MathHelpers::RoundToInt(amount));
    }

    void FollowUp(RoundFighter& attacker, EEffectType blowType, float damage)
    {
        HurtByEffect(FireDamage, attacker, damage);
        HurtByEffect(ExtraDamage, attacker, damage);
        HealByEffect(Leech, attacker, damage);
        if (blowType == Crit)
            HealByEffect(CritDamageLeech, attacker, damage);
    }

    void HurtByEffect(EEffectType type, RoundFighter& owner, float basis)
    {
        // Hurt returns 0 when the effect is absent or the enemy is already dead, and then no event
        // is written.
        if (const int lost = EnemyOf(owner).Hurt(owner.Power(type) * basis))
            Report(type, owner, EnemyOf(owner), lost);
    }

    void HealByEffect(EEffectType type, RoundFighter& owner, float basis)
    {
        if (const int gained = owner.Heal(owner.Power(type) * basis))
            Report(type, owner, owner, gained);
    }

    void TryRevive(RoundFighter& side)
    {
        if (side.Fighter->IsAlive() || side.Fighter->HasRevived)
            return;
        HealByEffect(Revive, side, static_cast<float>(side.Fighter->MaxHealth));
        // Spent only if the healing really brought the fighter back. The flag lives on the
        // Combatant, so a revival is used up for later rounds too.
        side.Fighter->HasRevived = side.Fighter->IsAlive();
    }

    /// Starts an action with both fighters as they stand; the client takes the action's damage off by itself.
    BattleAction& Begin(RoundFighter& owner, const Move& move)
    {
        BattleAction action;
        // Both states are copied here, so changes made after Begin first show in the next action.
        action.AttackerState = owner.ToRecord();
        action.DefenderState = EnemyOf(owner).ToRecord();
        action.ActionId = move.actionId;
        action.OwnerId = owner.ParticipantId;
        action.ActionIndex = static_cast<int>(m_round.Actions.size());
        action.Duration = move.duration;
        action.SkillState = owner.SkillState();
        ++owner.ActionCount;
        // The reference points into the list and may dangle once another action is added, so
        // callers finish with it before the next Begin.
        return m_round.Actions.emplace_back(std::move(action));
    }

    /// Adds an event to the current action, whose owner is the event's "self".
    void Report(EEffectType type, const RoundFighter& source, const RoundFighter& target, int value,
        EEffectPhase phase = EEffectPhase::AfterAction)
    {
        // Needs an action already begun, and events go to the latest one. When a defender reflects
        // damage, the source is Enemy and the target is Self, seen from the attacker who owns the
        // action.
        BattleAction& action = m_round.Actions.back();
        RoundEvent& event = action.Events.emplace_back();
        event.Phase = phase;
        event.Type = type;
        event.Origin = source.OriginOf(type);
        event.Source = source.ParticipantId == action.OwnerId ? EEffectOwner::Self : EEffectOwner::Enemy;
        event.Target = target.ParticipantId == action.OwnerId ? EEffectTarget::Self : EEffectTarget::Enemy;
        event.Value = event.ValueOrigin = static_cast<float>(value);
    }

    /// The side that strikes first comes first.
    std::array<RoundFighter, 2> m_sides;
    Dice& m_dice;
    BattleRound m_round;
    int m_turn = 0;
};

float OverlapAfter(const BattleAction& action)
{
    for (const Move& move : {LightAttack, SecondAttack, Transformation, Activation}) {
        if (action.ActionId == move.actionId)
            return move.overlapAfter;
    }
    // Moves left out of the list above have no overlap.
    return 0;
}

} // namespace

BattleRound RoundRules::Fight(const RoundEntry& first, const RoundEntry& second, Dice& dice)
{
    return RoundWriter(first, second, dice).Run();
}

void RoundRules::Overlap(BattleRound& round)
{
    round.InParallelMode = true;
    // Adding 1 to the index, instead of subtracting from the unsigned size, keeps an empty list
    // from wrapping around.
    for (std::size_t index = 0; index + 1 < round.Actions.size(); ++index) {
        BattleAction& action = round.Actions[index];
        const BattleAction& next = round.Actions[index + 1];
        const float offset = OverlapAfter(action);
        // Equal offsets stand for moves of the same kind. A light attack answered by the enemy's
        // second attack overlaps at 0.95; one answered by a critical attack, whose offset is 0,
        // does not.
        if (offset > 0 && offset == OverlapAfter(next) && action.OwnerId != next.OwnerId)
            action.ParallelAction = ParallelActionStruct{next.ActionIndex, offset};
    }
}

float RoundRules::PlaybackTime(const BattleRound& round)
{
    float seconds = 0;
    for (const BattleAction& action : round.Actions)
        seconds += action.ParallelAction ? action.ParallelAction->Offset : action.Duration;
    return seconds;
}

} // namespace Skarn
