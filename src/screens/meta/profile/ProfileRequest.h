#pragma once

#include "net/service/ServiceManager.h"

namespace Skarn {

/// Asks the server for a new name or avatar behind the waiting screen, and applies what it confirms. A request that
/// the server refuses, or leaves unanswered, is told to the player; an unanswered one ends the session with it, so that
/// a server that comes back to life is never given it later.
class ProfileRequest final : public Tracked {
public:
    static constexpr float Timeout = 10;

    /// Does nothing while the same name is being sent.
    void SetName(const std::string& name);
    /// Waits for a request that is still out: an avatar is sent with the name, and the old name would undo a new one.
    void SetIcon(int icon);

private:
    void Send(EMessageType replyType, std::function<void(ServiceManager&)> transmit);
    void OnMessage(const IncomingMessageData& message);
    void GiveUp();
    void Fail(std::string text);
    void Finish();

    /// None while no request is out.
    std::optional<EMessageType> m_replyType;
    std::optional<int> m_waitingIcon;
    std::string m_sentName;
    RoutineScope m_timeout;
};

} // namespace Skarn
