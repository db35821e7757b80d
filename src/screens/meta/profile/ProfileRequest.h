#pragma once

#include "net/service/ServiceManager.h"

namespace Skarn {

/// Asks the server for a new name or avatar behind the waiting screen, and applies what it confirms.
class ProfileRequest final : public Tracked {
public:
    static constexpr float Timeout = 10;

    void SetName(const std::string& name);
    /// Waits for a request that is still out: an avatar is sent with the name, and the old name would undo a new one.
    void SetIcon(int icon);

private:
    void Send(EMessageType replyType, std::function<void(ServiceManager&)> transmit);
    void OnMessage(const IncomingMessageData& message);
    void Finish();

    /// None while no request is out.
    std::optional<EMessageType> m_replyType;
    std::optional<int> m_waitingIcon;
    RoutineScope m_timeout;
};

} // namespace Skarn
