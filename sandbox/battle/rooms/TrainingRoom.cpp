#include "sandbox/battle/rooms/TrainingRoom.h"

#include "sandbox/SandboxContext.h"
#include "sandbox/battle/progress/Settlement.h"

namespace Skarn {
namespace {

constexpr int LossesToLose = 2;
/// High enough for the super skills to be seen.
constexpr std::pair<float, float> Accuracy{0.6f, 1.0f};

} // namespace

TrainingRoom::TrainingRoom(RoomSetup setup)
    : BattleRoom(std::move(setup))
{
    m_sides[1] = {"sparring_partner", EPlayerTeam::TeamB, m_sides[0].DisplayName, m_sides[0].UserId};
}

bool TrainingRoom::Enter(BattleSide& side, const std::string& fighterId)
{
    if (!Tables().CharactersSettings().Find(fighterId))
        return false;
    const Account account = Context().Accounts.Get(side.UserId);
    const OwnedHero hero = account.Heroes.contains(fighterId) ? account.Heroes.at(fighterId) : OwnedHero();
    side.Fighter = Combatant::Create(Tables(), fighterId, hero.Level, hero.Gear);
    return true;
}

void TrainingRoom::OpenRound()
{
    for (BattleSide& side : m_sides)
        side.PrepareAsBot(BlessingOf(side), Accuracy, m_dice);
    PlayRound();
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
