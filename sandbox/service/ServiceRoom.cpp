/*
 * Answers a message of the service session by running its handler on the sender's account and
 * sending the queued replies once the edit is over.
 */
#include "sandbox/service/ServiceRoom.h"

#include "sandbox/SandboxContext.h"
#include "sandbox/accounts/PlayerObject.h"

namespace Skarn {

const ServiceRoutes::Handler& ServiceRoutes::Find(const IncomingMessageData& message) const
{
    // A handler for the message type wins over the payload keys, which count only for Service
    // messages.
    if (const auto found = m_byType.find(message.Code); found != m_byType.end())
        return found->second;
    for (const auto& [key, handler] : m_byServiceKey) {
        if (message.Code == EMessageType::Service && message.Data.contains(key))
            return handler;
    }
    throw std::runtime_error("The service does not know this request");
}

ServiceRoom::ServiceRoom(RoomSetup setup, const ServiceRoutes& routes)
    : Room(std::move(setup))
    , m_routes(routes)
{
}

void ServiceRoom::OnMessage(RoomPlayer& player, const IncomingMessageData& message)
{
    const ServiceRoutes::Handler& handler = m_routes.Find(message);
    std::vector<ServiceRequest::PendingReply> replies;
    // The request refers to the account under edit and ends with this call, so its replies are
    // copied out for the loop below.
    const Account account = Context().Accounts.Edit(player.UserId(), [&](Account& edited) {
        ServiceRequest request(Context(), edited, message.Data);
        handler(request);
        replies = request.Replies();
    });

    for (const auto& reply : replies) {
        // Built from the account as the edit returned it, so every reply with a refresh shows the
        // final state.
        Json payload = reply.HasRefresh ? PlayerObject::Refresh(account, Context().Settings) : Json::object();
        if (reply.Payload.is_object())
            payload.update(reply.Payload);
        player.Send(reply.Type, payload);
    }
}

} // namespace Skarn
