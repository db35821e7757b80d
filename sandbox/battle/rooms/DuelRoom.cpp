/*
 * Sets up a battle between two users and bounds how long one can keep the other waiting. The
 * limits for arrival and choice use the room's single timer, so the next step that waits replaces
 * them. When a limit runs out, a missing opponent ends the duel unbooked, while a missing choice
 * loses it.
 */
#include "sandbox/battle/rooms/DuelRoom.h"

#include "core/helpers/DictionaryHelpers.h"
#include "net/protocol/JSONFields.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/backend/Refusal.h"
#include "sandbox/battle/progress/Settlement.h"

namespace Skarn {
namespace {

constexpr PoolParams DuelPool{.TokensCount = 12, .PoolSize = 3};
/// Longer than the countdown of an invitation.
constexpr float ArrivalTime = 90;
/// Ample for finding a card, yet nobody can hold the other player for ever.
constexpr float ChoiceTime = 180;

std::string InvitedUser(const RoomSetup& setup)
{
    const Json terms = TryParseJson(setup.Data.contains("json") ? setup.Data.at("json") : "").value_or(Json());
    auto ids = DictionaryHelpers::GetValue<std::vector<std::string>>(terms, "allowedIds");
    // The creator must be listed exactly once, beside one other id: for creator a, the list a, b
    // gives b, while b alone or a, a, b is refused.
    if (std::erase(ids, setup.CreatorId) != 1 || ids.size() != 1)
        throw Refusal(EBackendErrorCode::ArgumentOutOfRange, "A duel is for its creator and one other player");
    return ids.front();
}

} // namespace

DuelRoom::DuelRoom(RoomSetup setup)
    : TeamBattleRoom(std::move(setup))
{
    m_sides[1] = UserSide(InvitedUser(Setup()), EPlayerTeam::TeamB);
}

void DuelRoom::OnJoined(RoomPlayer& player)
{
    BattleSide& creator = m_sides[0];
    // Tested before the base call, which would mark the creator as arrived. Once the creator has
    // arrived, the flag has no effect.
    if (player.UserId() == creator.UserId && player.Allows(JSONFields::WITHDRAW) && !HasArrived(creator))
        return Terminate("opponent_withdrew");
    TeamBattleRoom::OnJoined(player);
}

PoolParams DuelRoom::Pool() const
{
    return DuelPool;
}

void DuelRoom::Prepare(BattleSide& side)
{
    TeamBattleRoom::Prepare(side);
    After(ArrivalTime, [this, &side] {
        if (!HasArrived(OpponentOf(side)))
            Terminate("opponent_absent");
    });
}

void DuelRoom::OnFighterRequested(BattleSide& side)
{
    // Set once per turn, so refused choices count against the same 180 seconds.
    After(ChoiceTime, [this, &side] { Forfeit(side); });
}

Json DuelRoom::Settle(const BattleSide& side, bool hasWon)
{
    return Settlement::OfDuel(Context(), side, hasWon, m_dice);
}

} // namespace Skarn
