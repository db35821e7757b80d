#pragma once

#include "sandbox/rooms/Room.h"

namespace Skarn {

/// Makes rooms by their type and owns them.
class RoomDirectory {
public:
    using Factory = std::function<std::unique_ptr<Room>(RoomSetup)>;

    void Register(const std::string& roomType, Factory factory) { m_factories[roomType] = std::move(factory); }

    /// Chooses an id when the setup has none. Throws Refusal.
    Room& Create(RoomSetup setup);
    /// Null unless a room with that id is open.
    Room* Find(const std::string& roomId) const;
    /// The open rooms of a type, hidden ones included.
    std::vector<Room*> OfType(const std::string& roomType) const;
    /// Destroys the closed rooms that everyone has left.
    void Sweep();

private:
    std::map<std::string, Factory> m_factories;
    std::vector<std::unique_ptr<Room>> m_rooms;
};

} // namespace Skarn
