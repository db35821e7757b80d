#pragma once

#include "sandbox/SandboxContext.h"
#include "sandbox/rooms/Room.h"

namespace Skarn {

/// The room of the account service. Its players share it without ever hearing of each other.
class ServiceRoom final : public Room {
public:
    using Room::Room;

private:
    void OnMessage(RoomPlayer& player, const IncomingMessageData& message) override
    {
        Context().Service.Serve(player, message);
    }
};

} // namespace Skarn
