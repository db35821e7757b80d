/*
 * Finds the handler of a service request, runs it on the sender's account and sends what it
 * queued.
 */
#include "sandbox/service/ServiceRoutes.h"

#include "sandbox/SandboxContext.h"
#include "sandbox/accounts/PlayerObject.h"
#include "sandbox/rooms/Room.h"

namespace Skarn {

const ServiceRoutes::Handler& ServiceRoutes::Find(const IncomingMessageData& message) const
{
    if (const auto found = m_byType.find(message.Code); found != m_byType.end())
        return found->second;
    // The keys are tried in sorted order, so a payload that holds two of them goes to the handler
    // of the first.
    for (const auto& [key, handler] : m_byServiceKey) {
        if (message.Code == EMessageType::Service && message.Data.contains(key))
            return handler;
    }
    throw std::runtime_error("The service does not know this request");
}

void ServiceRoutes::Serve(RoomPlayer& player, const IncomingMessageData& message) const
{
    SandboxContext& context = player.JoinedRoom().Context();
    // Looked up before the edit, so an unknown request throws without opening the account.
    const Handler& handler = Find(message);
    std::vector<ServiceRequest::PendingReply> replies;
    const Account account = context.Accounts.Edit(player.UserId(), [&](Account& edited) {
        ServiceRequest request(context, edited, message.Data);
        handler(request);
        replies = request.Replies();
    });

    for (const auto& reply : replies) {
        Json payload = reply.HasRefresh ? PlayerObject::Refresh(account, context.Settings) : Json::object();
        // The handler's own values are laid over the refresh and win where both have a key. A
        // reply without a payload is null, not an object, and adds nothing.
        if (reply.Payload.is_object())
            payload.update(reply.Payload);
        player.Send(reply.Type, payload);
    }
}

} // namespace Skarn
