/*
 * Holds the requests in memory, one list per recipient in order of delivery, with ids from a
 * counter that all recipients share.
 */
#include "sandbox/backend/Mailbox.h"

namespace Skarn {
namespace {

constexpr std::size_t CAPACITY = 32;

} // namespace

void Mailbox::Deliver(const std::string& recipient, GameRequest request)
{
    request.Id = std::to_string(++m_lastId);
    std::vector<GameRequest>& waiting = m_requests[recipient];
    // Additions happen only here, so the size never passes the limit: a 33rd request pushes out
    // the first.
    if (waiting.size() == CAPACITY)
        waiting.erase(waiting.begin());
    waiting.push_back(std::move(request));
}

std::vector<GameRequest> Mailbox::WaitingFor(const std::string& recipient) const
{
    const auto found = m_requests.find(recipient);
    return found != m_requests.end() ? found->second : std::vector<GameRequest>();
}

void Mailbox::Delete(const std::string& recipient, const std::string& requestId)
{
    std::erase_if(m_requests[recipient], [&](const GameRequest& request) { return request.Id == requestId; });
}

} // namespace Skarn
