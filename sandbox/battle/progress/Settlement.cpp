/*
 * Turns the outcome of a battle into changes of one account and into the Json that its user
 * receives. Each entry point hands Book a function, which runs on a Ledger inside Accounts.Edit.
 * The Ledger remembers level and XP from before the first entry, so gains are differences against
 * that start. Ranking has to come before PayTeam, which reports the XP gained so far. A full
 * refresh of the edited account is merged in last.
 */
#include "sandbox/battle/progress/Settlement.h"

#include "data/player/PlayerRankObject.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/accounts/Loot.h"
#include "sandbox/accounts/PlayerObject.h"
#include "sandbox/battle/progress/DailyReward.h"

namespace Skarn::Settlement {
namespace {

/// What a win pays: coins, and fragments for the class of each hero of the team.
struct Pay {
    int coins = 0;
    int fragments = 0;
};

constexpr Pay DuelPay{600, 10};
/// A loser gets this share of the pay for each round won, so that a hard level is never a dead end.
constexpr float PayShareOfRound = 0.15f;
/// A level that was won before has no chest, but may drop a piece of gear.
constexpr float RepeatGearChance = 0.6f;
constexpr const char* DailyChest = "CommonChest";
constexpr const char* RankChest = "RareChest";
constexpr const char* MilestoneChest = "EpicChest";
constexpr unsigned RanksPerMilestone = 5;

/// Pays into one account and notes each payment for the Result.
class Ledger {
public:
    Ledger(const ContentTables& tables, Account& account, Dice& dice)
        : m_tables(tables)
        , m_account(account)
        , m_dice(dice)
    {
        m_rank.SetSettings(m_xpSettings);
        m_rank.SetObject(account.Progress);
        // Taken before any entry runs: the gains in Result and the check for a rank chest compare
        // with these two values.
        m_levelBefore = m_rank.Level();
        m_xpBefore = m_rank.TotalXP();
    }

    void RankDungeon(const BattleSide& side, bool hasWon)
    {
        Rank(m_rank.SoloRank(), m_xpSettings.SoloXPGain(), side, hasWon);
    }

    void RankDuel(const BattleSide& side, bool hasWon)
    {
        Rank(m_rank.DuelRank(), m_xpSettings.DuelXPGain(), side, hasWon);
    }

    void PayTeam(const BattleSide& side, bool hasWon, Pay pay, std::optional<RarityType> gear = std::nullopt)
    {
        // A winner gets the full pay. The loser of a duel with 2 rounds won has a share of 0.15 *
        // 2 = 0.3, so 180 of 600 coins and 3 of 10 fragments per hero; with no round won the share
        // is 0.
        const float share = hasWon ? 1 : PayShareOfRound * static_cast<float>(side.RoundWins);
        ChestData bundle;
        bundle.SetCoins(static_cast<int>(share * static_cast<float>(pay.coins)));
        // The cast drops fractions: one round won in a lost duel gives 0.15 * 10 = 1.5, so 1
        // fragment. At 0 the loop is skipped, which keeps empty entries out of the bundle. Heroes
        // of the same class add up.
        if (const int fragments = static_cast<int>(share * static_cast<float>(pay.fragments))) {
            for (const std::string& heroId : side.Lineup)
                bundle.Shards[m_tables.CharactersSettings().GetCasteName(heroId)] += fragments;
        }
        if (gear)
            bundle.Gear[Loot::RollGear(m_tables, *gear, m_dice)] = 1;
        Rewards.BattleReward = Grant(bundle);
        // Set after Grant, which builds a new struct without XP. It stays 0 unless the rank was
        // booked first.
        Rewards.BattleReward->XP = static_cast<unsigned>(m_rank.TotalXP() - m_xpBefore);
    }

    BattleChestStruct GrantChest(const std::string& chestId)
    {
        return Grant(Loot::RollChest(m_tables, chestId, m_account, m_dice));
    }

    BattleResultStruct Result() const
    {
        const SoloRankSectionObject& solo = m_rank.SoloRank();
        const DuelRankSectionObject& duel = m_rank.DuelRank();
        const BattleRankStruct rank{.Level = m_rank.Level(),
            .LevelsGained = static_cast<int>(m_rank.Level() - m_levelBefore),
            .TotalXP = m_rank.TotalXP(),
            .XPGained = m_rank.TotalXP() - m_xpBefore,
            .SoloRank = {solo.XP, solo.Wins, solo.Loss, solo.Level},
            .DuelRank = {duel.XP, duel.Wins, duel.Loss}};
        return {.rank = rank, .Rewards = Rewards};
    }

    BattleRewardStruct Rewards;

private:
    void Rank(RankSectionObject& section, PlayerSettings::XPGainObject gain, const BattleSide& side, bool hasWon)
    {
        if (hasWon)
            section.Win();
        else
            section.Lose();
        // Rounds won count even in a lost battle; BattleWin is added for the winner alone.
        section.AddXP(gain.RoundWin * side.RoundWins + (hasWon ? gain.BattleWin : 0));
        m_rank.Save();
        // The level reached picks the chest: going from 4 to 5 gives the EpicChest, from 5 to 6
        // the RareChest.
        if (m_rank.Level() > m_levelBefore)
            Rewards.RankReward = GrantChest(m_rank.Level() % RanksPerMilestone == 0 ? MilestoneChest : RankChest);
    }

    BattleChestStruct Grant(const ChestData& chest)
    {
        Loot::Grant(m_tables, chest, m_account);
        BattleChestStruct reward{.ChestId = chest.ChestId, .Coins = static_cast<unsigned>(chest.Resource.Coins)};
        for (const auto& [classId, count] : chest.Shards)
            reward.Shards[classId] = static_cast<unsigned>(count);
        for (const auto& [gearId, count] : chest.Gear)
            reward.Gear[gearId] = std::to_string(count);
        return reward;
    }

    const ContentTables& m_tables;
    Account& m_account;
    Dice& m_dice;
    PlayerSettings m_xpSettings;
    PlayerRankObject m_rank;
    unsigned m_levelBefore = 0;
    int m_xpBefore = 0;
};

Json Book(
    SandboxContext& context, const BattleSide& side, Dice& dice, const std::function<void(Ledger&, Account&)>& entries)
{
    Json result;
    // The Result is turned into Json inside the callback, because the Ledger lives only there and
    // refers to the account being edited.
    const Account account = context.Accounts.Edit(side.UserId, [&](Account& edited) {
        Ledger ledger(context.Tables, edited, dice);
        entries(ledger, edited);
        result = ToJson(ledger.Result());
    });
    result.update(PlayerObject::Refresh(account, context.Settings));
    return result;
}

/// Common in the first stage, and one rarity better in each later one, but never legendary.
RarityType RepeatGearRarity(CampaignPlace place)
{
    constexpr std::array Rarities = {RarityType::Common, RarityType::Rare, RarityType::Epic};
    // The clamp keeps the index inside the array: stage index 1 gives Rare, and stage index 4
    // becomes 2, which is Epic.
    return Rarities[std::min(place.Stage, Rarities.size() - 1)];
}

} // namespace

Json OfDungeon(SandboxContext& context, const BattleSide& side, bool hasWon, CampaignPlace place, Dice& dice)
{
    const DungeonsSettings& dungeons = context.Tables.DungeonsSettings();
    const LevelEncounter& encounter = dungeons.stages.at(place.Stage).levels.at(place.Level).encounter;
    return Book(context, side, dice, [&](Ledger& ledger, Account& account) {
        std::optional<RarityType> gear;
        // Win is called only after a victory, and true means that the level's chests are due. A
        // repeated win goes on to the next branch, where the dice decide about gear; a defeat
        // rolls nothing here.
        if (hasWon && Campaign(dungeons, account.Progress).Win(place)) {
            for (const std::string& chestId : encounter.chests)
                ledger.Rewards.Chests.push_back(ledger.GrantChest(chestId));
        } else if (hasWon && dice.Chance(RepeatGearChance)) {
            gear = RepeatGearRarity(place);
        }
        ledger.RankDungeon(side, hasWon);
        ledger.PayTeam(side, hasWon, {encounter.coins, encounter.fragments}, gear);
        // Does not look at hasWon, so a defeat can earn the daily chest too.
        if (DailyReward::TryTake(account.Progress, context.Clock.UtcNow()))
            ledger.Rewards.DailyReward = ledger.GrantChest(DailyChest);
    });
}

Json OfDuel(SandboxContext& context, const BattleSide& side, bool hasWon, Dice& dice)
{
    return Book(context, side, dice, [&](Ledger& ledger, Account&) {
        ledger.RankDuel(side, hasWon);
        ledger.PayTeam(side, hasWon, DuelPay);
    });
}

Json OfTraining(SandboxContext& context, const BattleSide& side, Dice& dice)
{
    // With no entries the gains stay 0 and no reward is added, yet the answer has the same shape
    // as after the other battles.
    return Book(context, side, dice, [](Ledger&, Account&) {});
}

} // namespace Skarn::Settlement
