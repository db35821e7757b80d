#pragma once

#include "net/protocol/CardData.h"
#include "platform/backend/Backend.h"

namespace Skarn {

class IHttpClient;

using CardsErrorHandler = std::function<void(CardsManagerError code, const std::string& text)>;

/// The card web service. Each request ends, later, with exactly one of its callbacks.
class ICardsServerClient {
public:
    using ReplyHandler = std::function<void(const TextMap& reply)>;

    virtual ~ICardsServerClient() = default;

    virtual void ActivateCard(
        const std::string& ownerId, const std::string& cardId, ReplyHandler onSuccess, CardsErrorHandler onError) = 0;
    virtual void FetchCards(const std::string& ownerId, ReplyHandler onSuccess, CardsErrorHandler onError) = 0;
};

/// The card web service over HTTP.
class CardsServerClient final : public ICardsServerClient {
public:
    explicit CardsServerClient(IHttpClient& http, std::string baseUrl = ConfiguredUrl());

    static std::string ConfiguredUrl();
    /// The reply's "ErrorCode" when that is a known code, otherwise UNKNOWN.
    static CardsManagerError GetError(const TextMap& reply);

    void ActivateCard(const std::string& ownerId, const std::string& cardId, ReplyHandler onSuccess,
        CardsErrorHandler onError) override;
    void FetchCards(const std::string& ownerId, ReplyHandler onSuccess, CardsErrorHandler onError) override;

private:
    IHttpClient& m_http;
    std::string m_baseUrl;
};

} // namespace Skarn
