/*
 * Lets one user direct both sides of a fight. The constructor gives the second side the creator's
 * UserId and reads the creator's rank level, which later picks the accuracy of the blessings. For
 * each round the server plays both blessings first, shows them through handshakes that take no
 * taps, and calls PlayRound after the panel's closing time.
 */
#include "sandbox/battle/rooms/TrainingRoom.h"

#include "data/player/PlayerRankObject.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/battle/progress/Settlement.h"

namespace Skarn {
namespace {

constexpr int LossesToLose = 2;

int RankLevelOf(const Account& account)
{
    PlayerSettings xpSettings;
    PlayerRankObject rank;
    rank.SetSettings(xpSettings);
    rank.SetObject(account.Progress.Clone());
    return static_cast<int>(rank.Level());
}

} // namespace

TrainingRoom::TrainingRoom(RoomSetup setup)
    : BattleRoom(std::move(setup))
{
    // With the creator's UserId this side is no bot to IsBot(), though it has its own id and team.
    m_sides[1] = {"sparring_partner", EPlayerTeam::TeamB, m_sides[0].DisplayName, m_sides[0].UserId};
    m_playerLevel = RankLevelOf(Context().Accounts.Get(m_sides[0].UserId));
}

bool TrainingRoom::Enter(BattleSide& side, const std::string& fighterId)
{
    // Must come before Create, which dereferences the character's entry without a check.
    if (!Tables().CharactersSettings().Find(fighterId))
        return false;
    const Account account = Context().Accounts.Get(side.UserId);
    // A hero the creator does not own fights with the level and gear of a default OwnedHero.
    const OwnedHero hero = account.Heroes.contains(fighterId) ? account.Heroes.at(fighterId) : OwnedHero();
    side.Fighter = Combatant::Create(Tables(), fighterId, hero.Level, hero.Gear);
    return true;
}

void TrainingRoom::OpenRound()
{
    std::vector<std::unique_ptr<Handshake>> blessings;
    for (BattleSide& side : m_sides) {
        const auto accuracy = BotSettings::Accuracy(Context().Bots, m_playerLevel, side.Fighter->FighterId);
        // Played before the handshake is made, since an ETaps::Server handshake presents a
        // blessing already judged.
        side.PrepareAsBot(BlessingOf(side), accuracy, m_dice);
        blessings.push_back(std::make_unique<BlessingHandshake>(*this, side, BlessingHandshake::ETaps::Server));
    }
    m_blessings.Start(std::move(blessings), [this] { After(BlessingPanelClosingTime, [this] { PlayRound(); }); });
}

void TrainingRoom::OnHandshake(BattleSide& side, const IncomingMessageData& message)
{
    m_blessings.OnMessage(side, message);
}

void TrainingRoom::Interrupt()
{
    m_blessings.Interrupt();
}

bool TrainingRoom::IsBeaten(const BattleSide& side) const
{
    return side.RoundLosses >= LossesToLose;
}

Json TrainingRoom::Settle(const BattleSide& side, bool)
{
    return Settlement::OfTraining(Context(), side, m_dice);
}

} // namespace Skarn
