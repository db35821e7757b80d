/*
 * Reads and updates database nodes over HTTP: a read is a GET with the key in the query, an update
 * a POST with the children as its form. Both send the same credential headers, encoded once at
 * construction. Their callbacks capture copies and not this object, so it may go before the
 * answers come.
 */
#include "platform/database/CloudDatabase.h"

#include "engine/Log.h"

namespace Skarn {

CloudDatabase::CloudDatabase(IHttpClient& http, std::string serverUrl, CloudCredentials credentials)
    : m_http(http)
    , m_serverUrl(std::move(serverUrl))
    , m_credentials{{CloudCredentials::USER_HEADER, PercentEncode(credentials.UserId)},
          {CloudCredentials::AUTH_HEADER, PercentEncode(credentials.Auth)}}
{
}

void CloudDatabase::ReadOnce(const std::string& node, const std::string& key,
    std::function<void(const std::string&)> onValue, std::function<void()> onError) const
{
    const auto onFinished = [onValue = std::move(onValue), onError = std::move(onError)](const HttpResponse& response) {
        // An answer with a failure status, such as 404, goes to `onError` just as a broken
        // connection does.
        if (response.IsSuccess())
            onValue(response.body);
        else if (response.state != EHttpState::Aborted)
            onError();
    };
    m_http.Send(
        {.url = UrlOf(node) + "?key=" + PercentEncode(key), .headers = m_credentials, .onFinished = onFinished});
}

void CloudDatabase::UpdateChildren(const std::string& node, HttpForm children) const
{
    const auto onFinished = [node](const HttpResponse& response) {
        if (!response.IsSuccess())
            Log::Error("Can't update the database node " + node + ": " + response.message);
    };
    m_http.Send({.url = UrlOf(node), .form = std::move(children), .headers = m_credentials, .onFinished = onFinished});
}

} // namespace Skarn
