/*
 * Keeps the connections of a room and guards the hooks of the rooms derived from it. Joins, leaves
 * and timer actions run through RunOrClose, which skips them once the room is closed and closes
 * the room when one throws. Messages bypass that guard, so an exception from OnMessage goes on to
 * the caller. While nobody is in the room, a timer runs that will close it.
 */
#include "sandbox/rooms/Room.h"

#include "sandbox/SandboxContext.h"

#include <fmt/format.h>

namespace Skarn {
namespace {

/// Longer than the countdown of a duel invitation, during which its room stands empty.
constexpr float EMPTY_LIFETIME = 180;

} // namespace

Room::Room(RoomSetup setup)
    : m_setup(std::move(setup))
{
    CloseUnlessJoinedSoon();
}

Room::~Room()
{
    // The callbacks hold a bare pointer to this room, so one that is still pending must not fire
    // after the room is gone.
    for (const auto& timer : m_timers) {
        if (const auto running = timer.lock())
            running->Stop();
    }
}

RoomPlayer* Room::FindPlayer(const std::string& userId) const
{
    // Searches backwards because Join appends: of two connections of one user, the later is found.
    const auto found = std::find_if(
        m_players.rbegin(), m_players.rend(), [&](const RoomPlayer* player) { return player->UserId() == userId; });
    return found != m_players.rend() ? *found : nullptr;
}

void Room::Broadcast(EMessageType type, const Json& payload, EServerFlags flags)
{
    for (RoomPlayer* player : m_players)
        player->Send(type, payload, flags);
}

std::shared_ptr<ITimedCallback> Room::Schedule(float delaySec, std::function<void()> action)
{
    // Drops the entries of timers that no longer exist, or a room that schedules often would pile
    // them up.
    std::erase_if(m_timers, [](const auto& timer) { return timer.expired(); });
    auto timer = Context().Clock.ScheduleCallback(delaySec, [this, action = std::move(action)] { RunOrClose(action); });
    m_timers.push_back(timer);
    return timer;
}

void Room::Close(const std::string& reason)
{
    // Set first, so that no hook starts from here on. The players stay listed until each one
    // leaves, and OnLeft is then skipped.
    m_isClosed = true;
    for (RoomPlayer* player : m_players)
        player->Disconnect(reason);
}

void Room::CheckJoin(const std::string&, const TextMap&) const { }

void Room::Join(RoomPlayer& player)
{
    m_emptyTimer->Stop();
    m_players.push_back(&player);
    RunOrClose([&] { OnJoined(player); });
}

void Room::Leave(RoomPlayer& player)
{
    // Removes by connection, not by user id, so another connection of the same user stays. The
    // hook already sees the shorter list.
    std::erase(m_players, &player);
    RunOrClose([&] { OnLeft(player); });
    if (m_players.empty())
        CloseUnlessJoinedSoon();
}

void Room::Receive(RoomPlayer& player, const IncomingMessageData& message)
{
    // A card may be shown to whichever room the player is in.
    if (message.Code == EMessageType::ActivateCard || message.Code == EMessageType::ValidateCards)
        Context().Service.Serve(player, message);
    else
        OnMessage(player, message);
}

void Room::RunOrClose(const std::function<void()>& action)
{
    if (m_isClosed)
        return;
    try {
        action();
    } catch (const std::exception& failure) {
        Context().Logger.LogError(fmt::format("Room {} ({}) failed: {}", m_setup.Id, m_setup.Type, failure.what()));
        Close("Internal error");
    }
}

void Room::CloseUnlessJoinedSoon()
{
    m_emptyTimer = Schedule(EMPTY_LIFETIME, [this] { Close("The room is empty"); });
}

} // namespace Skarn
