#pragma once

#include <string>
#include <vector>

namespace Skarn {

/// A player as the game server sees one.
class IServerPlayer {
public:
    virtual ~IServerPlayer() = default;

    virtual const std::string& UserId() const = 0;
};

/// Knows the peers of a room.
class IParticipantsProvider {
public:
    virtual ~IParticipantsProvider() = default;

    virtual std::vector<const IServerPlayer*> Players() const = 0;
};

} // namespace Skarn
