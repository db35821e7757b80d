#pragma once

#include "net/service/ServiceManager.h"

namespace Skarn {

/// Asks the server for a new name or avatar behind the waiting screen, and applies what it confirms.
class ProfileRequest final : public Tracked {
public:
    static constexpr float Timeout = 10;

    void SetName(const std::string& name);
    void SetIcon(int icon);

private:
    void Send(EMessageType replyType, std::function<void(ServiceManager&)> transmit);
    void OnMessage(const IncomingMessageData& message);
    void Finish();

    EMessageType m_replyType{};
    RoutineScope m_timeout;
};

} // namespace Skarn
