#pragma once

#include "platform/backend/Backend.h"

namespace Skarn {

/// The game requests that wait for each player. They only invite to rooms, so like those they are not kept on disk.
class Mailbox {
public:
    /// Gives the request its id. A full mailbox loses its oldest request.
    void Deliver(const std::string& recipient, GameRequest request);
    std::vector<GameRequest> WaitingFor(const std::string& recipient) const;
    void Delete(const std::string& recipient, const std::string& requestId);

private:
    std::map<std::string, std::vector<GameRequest>> m_requests;
    std::uint64_t m_lastId = 0;
};

} // namespace Skarn
