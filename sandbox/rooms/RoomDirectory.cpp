/*
 * Creates rooms through the factory registered for their type and keeps them until they are both
 * closed and empty. A closed room is hidden from Find and OfType at once, but stays in the list,
 * and counts towards the limit, until Sweep destroys it.
 */
#include "sandbox/rooms/RoomDirectory.h"

#include "sandbox/backend/Refusal.h"

#include <QUuid>

namespace Skarn {
namespace {

constexpr std::size_t MAX_ROOMS = 1000;

} // namespace

Room& RoomDirectory::Create(RoomSetup setup)
{
    const auto factory = m_factories.find(setup.Type);
    if (factory == m_factories.end())
        throw Refusal(EBackendErrorCode::UnknownRoomType, "There is no room type '" + setup.Type + "'");
    if (m_rooms.size() >= MAX_ROOMS)
        throw Refusal(EBackendErrorCode::NoServersAvailable, "There are too many rooms");
    // An empty id matches nothing here, since rooms are set up with a chosen id or one made below.
    // The id of a closed room may be taken again, even before that room is swept.
    if (Find(setup.Id))
        throw Refusal(EBackendErrorCode::AccessDenied, "A room with that id exists");

    if (setup.Id.empty())
        setup.Id = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    // If the factory throws, the list is unchanged. The returned reference survives growth of the
    // list, which holds pointers, but not the Sweep that destroys the room.
    return *m_rooms.emplace_back(factory->second(std::move(setup)));
}

Room* RoomDirectory::Find(const std::string& roomId) const
{
    const auto found = std::ranges::find_if(
        m_rooms, [&](const auto& room) { return room->Setup().Id == roomId && !room->IsClosed(); });
    return found != m_rooms.end() ? found->get() : nullptr;
}

std::vector<Room*> RoomDirectory::OfType(const std::string& roomType) const
{
    std::vector<Room*> rooms;
    for (const auto& room : m_rooms) {
        if (room->Setup().Type == roomType && !room->IsClosed())
            rooms.push_back(room.get());
    }
    return rooms;
}

void RoomDirectory::Sweep()
{
    // A closed room with players must stay, because each RoomPlayer holds a reference to it.
    std::erase_if(m_rooms, [](const auto& room) { return room->IsClosed() && room->JoinedPlayers().empty(); });
}

} // namespace Skarn
