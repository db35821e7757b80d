/*
 * Runs a battle from the first arrival to the Result and, if its users ask for it, into another
 * one. After StartFighting, FillNextSide gets a fighter for each side, OpenRound lets the derived
 * room prepare the round, and PlayRound computes it and then either finishes or returns to
 * FillNextSide. Between these steps the room waits for a message or for the single timer in
 * m_wait. Leaving cuts across this path through Dismiss, which can lead to Terminate, where
 * nothing is booked, or to Forfeit, which settles a winner.
 */
#include "sandbox/battle/rooms/BattleRoom.h"

#include "core/helpers/BinaryDate.h"
#include "core/helpers/DictionaryHelpers.h"
#include "net/protocol/JSONFields.h"
#include "sandbox/SandboxContext.h"
#include "sandbox/backend/Refusal.h"
#include "sandbox/battle/rules/RoundRules.h"

namespace Skarn {

using namespace JSONFields;

namespace {

/// For a client to load a newcomer's model and play its spawn.
constexpr float EntranceTime = 1.7f;
/// For a client whose playback lags a few frames behind.
constexpr float PlaybackMargin = 0.5f;
/// For the last message to arrive before the connections are cut.
constexpr float FarewellTime = 5;

// Uses Id and not UserId, because one user may play both sides.
Json Naming(const BattleSide& side)
{
    return {{PLAYER_ID, side.Id}, {TEAM_ID, EnumHelpers::ToString(side.Team)}};
}

Json PlayerState(const BattleSide& side)
{
    Json player = {{USER_ID, side.Id}, {TEAM_ID, EnumHelpers::ToString(side.Team)}, {DISPLAY_NAME, side.DisplayName},
        {BLESS_DATA, side.Blessing}, {LAST_FIGHTER_ID, side.LastFighterId},
        {STATS, WriteJson({{WINS, side.RoundWins}, {LOSS, side.RoundLosses}, {ENERGY, side.Energy}})}};
    if (side.Fighter)
        player[FIGHTER] = side.Fighter->ToRecord();
    return player;
}

} // namespace

BattleRoom::BattleRoom(RoomSetup setup)
    : Room(std::move(setup))
    , m_dice(Context().Random())
{
    m_sides[0] = UserSide(Setup().CreatorId, EPlayerTeam::TeamA);
}

BattleSide BattleRoom::UserSide(const std::string& userId, EPlayerTeam team) const
{
    return {userId, team, Context().Accounts.Get(userId).DisplayName, userId};
}

const ContentTables& BattleRoom::Tables() const
{
    return Context().Tables;
}

// The side must have a fighter with an entry in the table; neither is checked here.
const FighterBlessingItem& BattleRoom::BlessingOf(const BattleSide& side) const
{
    return *Tables().FightersBlessing().Find(side.Fighter->FighterId);
}

void BattleRoom::CheckJoin(const std::string& userId, const TextMap&) const
{
    // The empty id is ruled out first, since a bot's side has no UserId and would match it.
    if (userId.empty() || std::ranges::count(m_sides, userId, &BattleSide::UserId) == 0)
        throw Refusal(EBackendErrorCode::AccessDenied, "This battle is for other players");
    if (m_isTerminated || m_leavers.contains(userId))
        throw Refusal(EBackendErrorCode::UnknownRoom, "This battle is over");
}

void BattleRoom::Send(const BattleSide& side, EMessageType type, Json payload, EServerFlags flags)
{
    RoomPlayer* player = FindPlayer(side.UserId);
    if (!player || HasLeft(side))
        return;
    // Built at the moment of sending, so callers change the sides first and send afterwards.
    payload[STATE] = State();
    player->Send(type, payload, flags);
}

void BattleRoom::Announce(EMessageType type, const Json& payload, EServerFlags flags)
{
    for (const BattleSide* side : UserSides())
        Send(*side, type, payload, flags);
}

std::string BattleRoom::State() const
{
    Json players = Json::array();
    for (const BattleSide& side : m_sides)
        players.push_back(PlayerState(side));
    return WriteJson({{TIME, BinaryDate::FromDateTime(Context().Clock.UtcNow())}, {"players", players}});
}

std::vector<BattleSide*> BattleRoom::UserSides()
{
    // A bot gets no messages, and a user who plays both sides must get each one once. The size is
    // also the number of users that OnRestart waits for: 1 against a bot, 2 in a duel.
    if (m_sides[1].IsBot() || m_sides[1].UserId == m_sides[0].UserId)
        return {&m_sides[0]};
    return {&m_sides[0], &m_sides[1]};
}

BattleSide& BattleRoom::SideOf(const RoomPlayer& player)
{
    // Dereferenced unchecked, which relies on CheckJoin admitting nobody whose id is not on a
    // side. For a user with both sides this is the first.
    return *std::ranges::find(m_sides, player.UserId(), &BattleSide::UserId);
}

void BattleRoom::OnJoined(RoomPlayer& player)
{
    // A second connection of the same user only takes over from the first.
    if (m_arrivals.insert(player.UserId()).second)
        Prepare(SideOf(player));
}

void BattleRoom::OnMessage(RoomPlayer& player, const IncomingMessageData& message)
{
    BattleSide& side = SideOf(player);
    if (m_isTerminated || HasLeft(side))
        return;

    switch (message.Code) {
    case EMessageType::Choose:
        OnChoice(player.UserId(), message.Data);
        break;
    case EMessageType::Restart:
        OnRestart(side);
        break;
    case EMessageType::Terminate:
        // Sent before Dismiss, which adds the user to m_leavers and so makes Send drop whatever
        // follows.
        Send(side, EMessageType::Terminate, {{"reason", "left"}});
        Dismiss(side);
        break;
    default:
        OnHandshake(SideNamedBy(side, message), message);
    }
}

BattleSide& BattleRoom::SideNamedBy(BattleSide& side, const IncomingMessageData& message)
{
    const std::string named = DictionaryHelpers::GetStringValue(message.Data, PLAYER_ID);
    const auto found = std::ranges::find_if(
        m_sides, [&](const BattleSide& each) { return each.UserId == side.UserId && each.Id == named; });
    return found != m_sides.end() ? *found : side;
}

void BattleRoom::OnLeft(RoomPlayer& player)
{
    if (JoinedPlayers().empty())
        Close("Everyone has left");
    else if (!FindPlayer(player.UserId()) && !HasLeft(SideOf(player)) && !m_isTerminated)
        Dismiss(SideOf(player));
}

void BattleRoom::Dismiss(BattleSide& side)
{
    m_leavers.insert(side.UserId);
    BattleSide& opponent = OpponentOf(side);
    // With one user on both sides the opponent counts as gone too, so the battle ends unbooked. If
    // the battle is finished and the opponent has not asked for a restart, nothing happens yet;
    // OnRestart ends the room when they do.
    if (opponent.IsBot() || HasLeft(opponent) || m_phase == EPhase::Preparing || m_restarters.contains(opponent.UserId))
        Terminate("opponent_left");
    else if (m_phase == EPhase::Fighting)
        Forfeit(side);
}

void BattleRoom::Terminate(const std::string& reason)
{
    // Handshakes under way are stopped before the farewell. The room then stays for 5 seconds, in
    // which m_isTerminated turns away messages and joins.
    Interrupt();
    Announce(EMessageType::Terminate, {{"reason", reason}});
    m_isTerminated = true;
    After(FarewellTime, [this, reason] { Close(reason); });
}

void BattleRoom::After(float seconds, std::function<void()> action)
{
    StopWaiting();
    m_wait = Schedule(seconds, std::move(action));
}

void BattleRoom::StopWaiting()
{
    if (const auto wait = std::exchange(m_wait, nullptr))
        wait->Stop();
}

void BattleRoom::StartFighting()
{
    m_phase = EPhase::Fighting;
    FillNextSide();
}

// A client puts the bot on the table only once its own fighter stands there, so TeamA always comes first.
void BattleRoom::FillNextSide()
{
    // Goes on from where it stopped: a user's side ends the call, and OnChoice calls again once
    // the choice is made. Sides that still have a fighter are skipped.
    for (BattleSide& side : m_sides) {
        if (side.Fighter)
            continue;
        if (!side.IsBot()) {
            m_choosingSide = &side;
            Announce(EMessageType::Choose, Naming(side));
            OnFighterRequested(side);
            return;
        }
        side.Enter(side.Reserve.front().FighterId);
        AnnounceFighter(side);
    }
    // Replaces whatever the room was waiting for, such as the limit on a player's choice.
    After(EntranceTime, [this] { OpenRound(); });
}

void BattleRoom::OnChoice(const std::string& userId, const Json& payload)
{
    // The team is compared because one user may choose for both sides: a repeated choice for TeamA
    // must not be taken for TeamB.
    if (!m_choosingSide || m_choosingSide->UserId != userId
        || DictionaryHelpers::GetStringValue(payload, TEAM_ID) != EnumHelpers::ToString(m_choosingSide->Team))
        return;

    BattleSide& side = *m_choosingSide;
    if (!Enter(side, DictionaryHelpers::GetStringValue(payload, FIGHTER_ID))) {
        // The side remains the choosing one, so the client can try again. OnFighterRequested is
        // not called anew, so a time limit set there keeps running.
        Send(side, EMessageType::Choose, Naming(side));
        return;
    }
    // Cleared before FillNextSide, which may point it at the other side.
    m_choosingSide = nullptr;
    AnnounceFighter(side);
    FillNextSide();
}

void BattleRoom::AnnounceFighter(const BattleSide& side)
{
    Json notice = Naming(side);
    notice["code"] = EnumHelpers::ToString(EMessageType::Choose);
    notice[FIGHTER_ID] = side.Fighter->FighterId;
    notice["is_ai"] = side.IsBot();
    Announce(EMessageType::Service, notice);
}

void BattleRoom::PlayRound()
{
    BattleRound round = RoundRules::Fight(m_sides[0].Entry(), m_sides[1].Entry(), m_dice);
    // All clients get the same round, so a single one that does not allow overlapping decides for
    // everybody. PlaybackTime is asked afterwards, for the round as it was sent.
    if (std::ranges::all_of(JoinedPlayers(), [](const RoomPlayer* player) { return player->Allows(ALLOW_PARALLEL); }))
        RoundRules::Overlap(round);

    BattleSide& winner = m_sides[round.WinnerId == m_sides[0].Id ? 0 : 1];
    BattleSide& loser = OpponentOf(winner);
    // Counted before the announcement, whose state then shows the new score.
    ++winner.RoundWins;
    ++loser.RoundLosses;
    Announce(EMessageType::Round, ToJson(round));

    const float playback = RoundRules::PlaybackTime(round);
    if (IsBeaten(loser)) {
        After(playback, [this, &winner] { Finish(winner); });
        return;
    }
    After(playback + PlaybackMargin, [this] {
        for (BattleSide& side : m_sides)
            side.EndRound();
        FillNextSide();
    });
}

void BattleRoom::Forfeit(BattleSide& side)
{
    // Leaving while the last round plays does not undo a win.
    BattleSide& opponent = OpponentOf(side);
    Interrupt();
    Finish(IsBeaten(opponent) ? side : opponent);
}

void BattleRoom::Finish(const BattleSide& winner)
{
    // Forfeit can come while an entrance or a playback is still being timed; without this the old
    // action would run after the Result.
    StopWaiting();
    m_phase = EPhase::Finished;
    m_choosingSide = nullptr;
    for (const BattleSide* side : UserSides()) {
        // Also books for a user who has left; Send then drops the Result. The comparison is by
        // address, so winner has to be an element of m_sides and not a copy.
        Json result = Settle(*side, side == &winner);
        result[WINNER_ID] = winner.Id;
        Send(*side, EMessageType::Result, std::move(result));
    }
}

void BattleRoom::OnRestart(const BattleSide& side)
{
    if (m_phase != EPhase::Finished)
        return;
    if (HasLeft(OpponentOf(side))) {
        Terminate("opponent_left");
        return;
    }

    m_restarters.insert(side.UserId);
    if (m_restarters.size() < UserSides().size())
        return;
    // Left filled, it would make Dismiss end the next battle without a winner when somebody
    // leaves.
    m_restarters.clear();
    m_phase = EPhase::Preparing;
    // Both sides are reset before any Prepare, because Prepare may fill the opponent's side as
    // well, as DungeonRoom does with the Reserve.
    for (BattleSide& each : m_sides)
        each = each.Fresh();
    for (BattleSide* each : UserSides())
        Prepare(*each);
}

} // namespace Skarn
