/*
 * Sends the two requests of the card web service and turns each answer into a success or an error
 * code. Both requests give the HTTP client a ReplyReader, which carries the callbacks and the two
 * codes that tell a failed activation from a failed fetch. An answer passes three tests in order:
 * the transport finished, the status is a success, and the body's "result" is OK. The reader holds
 * nothing of the client, so an answer does not need the client to exist.
 */
#include "net/cards/CardsServerClient.h"

#include "net/login/ServerSettings.h"
#include "platform/Platform.h"
#include "platform/http/HttpClient.h"

namespace Skarn {
namespace {

using enum CardsManagerError;

/// Turns the answer to one request into one of its callbacks.
struct ReplyReader {
    // For a request that did not finish and so has no status to judge; WhenRefused is for a
    // finished one with an unsuccessful status.
    CardsManagerError WhenUnanswered;
    CardsManagerError WhenRefused;
    ICardsServerClient::ReplyHandler OnSuccess;
    CardsErrorHandler OnError;

    void operator()(const HttpResponse& response) const
    {
        if (response.state != EHttpState::Finished)
            OnError(WhenUnanswered, response.message);
        else if (!response.HasSuccessStatus())
            OnError(WhenRefused, StatusName(response));
        else
            Read(response.body);
    }

    void Read(const std::string& body) const
    {
        TextMap reply;
        // Only the parsing is guarded. With OnSuccess inside the try, a CodecError thrown by that
        // callback would lead to OnError as a second answer.
        try {
            reply = FromJson<TextMap>(ParseJsonObject(body));
        } catch (const CodecError& failure) {
            OnError(UNHANDLED_EXCEPTION, failure.what());
            return;
        }

        // A missing "result" becomes empty text, which matches neither OK nor ERROR and is
        // reported as UNKNOWN with the body as its text.
        const std::string result = reply.contains("result") ? reply.at("result") : "";
        if (result == "OK")
            OnSuccess(reply);
        else
            OnError(result == "ERROR" ? CardsServerClient::GetError(reply) : UNKNOWN, body);
    }

    /// "NotFound" for "Not Found"; the number where the server gives no text.
    static std::string StatusName(const HttpResponse& response)
    {
        const std::string name = StringHelpers::Replace(response.message, " ", "");
        return name.empty() ? std::to_string(response.statusCode) : name;
    }
};

} // namespace

CardsServerClient::CardsServerClient(IHttpClient& http, std::string baseUrl)
    : m_http(http)
    , m_baseUrl(std::move(baseUrl))
{
}

std::string CardsServerClient::ConfiguredUrl()
{
    // Unreadable settings fall back to default ones, whose empty address selects the platform's
    // server address.
    const std::string url = ServerSettings::Load().value_or(ServerSettings()).CardServiceUrl;
    return url.empty() ? Platform::Current().Options().serverUrl : url;
}

CardsManagerError CardsServerClient::GetError(const TextMap& reply)
{
    // A missing or non-numeric code leaves this empty, and an empty optional equals no number. "2"
    // gives QRCODE_ALREADY_ACTIVATED, while "7" matches nothing and gives UNKNOWN.
    const auto code = reply.contains("ErrorCode") ? StringHelpers::TryParse<int>(reply.at("ErrorCode")) : std::nullopt;
    for (const CardsManagerError known : EnumHelpers::Values<CardsManagerError>()) {
        if (code == static_cast<int>(known))
            return known;
    }
    return UNKNOWN;
}

void CardsServerClient::ActivateCard(
    const std::string& ownerId, const std::string& cardId, ReplyHandler onSuccess, CardsErrorHandler onError)
{
    m_http.Send({
        .url = m_baseUrl + "/api/activate",
        .form = HttpForm{{"OwnerID", ownerId}, {"CardQR", cardId}},
        .onFinished = ReplyReader{ACTIVATION_REQUEST_EXCEPTION, ACTIVATION_REQUEST_ERROR, std::move(onSuccess),
            std::move(onError)},
    });
}

void CardsServerClient::FetchCards(const std::string& ownerId, ReplyHandler onSuccess, CardsErrorHandler onError)
{
    // The owner id is part of the path here, not a form field, so a slash in it must be encoded or
    // it would split the path.
    m_http.Send({
        .url = m_baseUrl + "/api/fetch/" + PercentEncode(ownerId),
        .onFinished =
            ReplyReader{FETCHING_REQUEST_EXCEPTION, FETCHING_REQUEST_ERROR, std::move(onSuccess), std::move(onError)},
    });
}

} // namespace Skarn
