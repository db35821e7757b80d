#pragma once

#include "net/timers/TimerHost.h"

namespace Skarn {

class UserProfileObject;

/// The client's end of one battle room, as far as the server manager needs to know it.
class BattleSession : public TimerHost {
public:
    /// Ends the session at once, raises onBattleTerminated and destroys it.
    virtual void Terminate(const std::string& reason) = 0;

    /// The reason, which is empty on most paths.
    Event<const std::string&> onBattleTerminated;
};

/// The scanner through which two phones show each other their user ids. It is also a Component.
class IMatchmakerQR {
public:
    virtual ~IMatchmakerQR() = default;

    /// A duel with that player has been set up.
    virtual void Complete(const UserProfileObject& opponent) = 0;
};

} // namespace Skarn
