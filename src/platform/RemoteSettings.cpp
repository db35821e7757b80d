/*
 * Fetches a JSON object over HTTP, one request at a time, and replaces the held values only when
 * the answer is a success whose body parses as an object. Any other answer leaves the earlier
 * values in place.
 */
#include "platform/RemoteSettings.h"

#include "platform/Platform.h"
#include "platform/http/HttpClient.h"

namespace Skarn {

RemoteSettings::RemoteSettings(std::string url)
    : m_url(std::move(url))
{
}

void RemoteSettings::ForceUpdate()
{
    if (std::exchange(m_isFetching, true))
        return;
    // The platform owns both this and the HTTP client, so no answer comes after this is gone.
    Platform::Current().Http().Send(
        {.url = m_url, .onFinished = [this](const HttpResponse& response) { OnAnswer(response); }});
}

void RemoteSettings::OnAnswer(const HttpResponse& response)
{
    // Cleared before the events are raised, so that a handler may start the next fetch.
    m_isFetching = false;
    std::optional<Json> values = response.IsSuccess() ? TryParseJson(response.body) : std::nullopt;
    if (!values || !values->is_object()) {
        // A successful response whose body is a list, say with code 200, ends here as (false,
        // false, 200).
        Completed.Raise(false, false, response.statusCode);
        return;
    }

    for (Json& value : *values) {
        if (value.is_structured())
            value = WriteJson(value);
    }
    // Compared after nested values became text, the form in which m_values holds them; otherwise
    // they would count as changed on every fetch.
    const bool isChanged = *values != m_values;
    m_values = std::move(*values);
    m_isFromServer = true;
    Completed.Raise(true, isChanged, response.statusCode);
    Updated.Raise();
}

} // namespace Skarn
