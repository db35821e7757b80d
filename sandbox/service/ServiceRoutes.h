#pragma once

#include "net/protocol/IncomingMessageData.h"
#include "sandbox/accounts/Account.h"

namespace Skarn {

class RoomPlayer;
struct SandboxContext;

/// One request of the service session, as its handler sees it. What the handler changes in `Player` is stored when it
/// returns, and only then are its replies sent, in order.
class ServiceRequest {
public:
    struct PendingReply {
        EMessageType Type;
        Json Payload;
        bool HasRefresh;
    };

    ServiceRequest(SandboxContext& context, Account& player, const Json& data)
        : Context(context)
        , Player(player)
        , Data(data)
    {
    }

    void Reply(EMessageType type, Json payload) { m_replies.push_back({type, std::move(payload), false}); }
    /// The payload also carries a full refresh of the account as the handler leaves it.
    void ReplyWithRefresh(EMessageType type, Json payload = {})
    {
        m_replies.push_back({type, std::move(payload), true});
    }
    const std::vector<PendingReply>& Replies() const { return m_replies; }

    SandboxContext& Context;
    Account& Player;
    const Json& Data;

private:
    std::vector<PendingReply> m_replies;
};

/// Which handler serves which request of the service session.
class ServiceRoutes {
public:
    using Handler = std::function<void(ServiceRequest&)>;

    void Handle(EMessageType type, Handler handler) { m_byType[type] = std::move(handler); }
    /// For the Service messages whose payload holds that key, such as "refresh".
    void HandleService(const std::string& key, Handler handler) { m_byServiceKey[key] = std::move(handler); }

    /// Throws when the request has no handler, or its handler fails; the account is then unchanged.
    void Serve(RoomPlayer& player, const IncomingMessageData& message) const;

private:
    const Handler& Find(const IncomingMessageData& message) const;

    std::map<EMessageType, Handler> m_byType;
    std::map<std::string, Handler> m_byServiceKey;
};

} // namespace Skarn
