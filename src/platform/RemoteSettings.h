#pragma once

#include "engine/Event.h"
#include "platform/codec/Json.h"

#include <string>

namespace Skarn {

struct HttpResponse;

/// The remote-settings service: one JSON object fetched over HTTP. Its values are texts, numbers and bools; one that
/// the server gives as an object or a list is offered as its JSON text.
class RemoteSettings {
public:
    explicit RemoteSettings(std::string url);

    /// Starts a fetch unless one is under way.
    void ForceUpdate();
    bool WasLastUpdatedFromServer() const { return m_isFromServer; }
    /// Empty until the first successful fetch.
    const Json& Values() const { return m_values; }

    /// Raised when a fetch has ended: success, whether the values changed, and the response code.
    Event<bool, bool, int> Completed;
    /// Raised after Completed when the fetch succeeded.
    Event<> Updated;

private:
    void OnAnswer(const HttpResponse& response);

    std::string m_url;
    Json m_values = Json::object();
    bool m_isFetching = false;
    bool m_isFromServer = false;
};

} // namespace Skarn
