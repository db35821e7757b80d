#pragma once

#include "data/records/ChestData.h"
#include "net/protocol/CardData.h"
#include "sandbox/cards/CardCatalog.h"

class QHttpServer;

namespace Skarn {

class ServiceRequest;
struct SandboxContext;

/// Both halves of a card's activation: the card web service, which gives each card to its first owner and signs that,
/// and the game server's requests, which grant what a signed card holds, once.
class CardService final {
public:
    CardService(SandboxContext& context, QHttpServer& http);

private:
    Json Activate(const std::string& ownerId, const std::string& cardId);
    Json Fetch(const std::string& ownerId) const;
    Json Describe(const std::string& ownerId, const std::string& cardId) const;
    std::string Sign(const std::string& ownerId, const std::string& cardId) const;

    void OnActivateCard(ServiceRequest& request);
    void OnValidateCards(ServiceRequest& request);
    /// Returns the response code and, on success, fills `chest` with what was granted.
    int Redeem(ServiceRequest& request, const CardData& card, ChestData& chest);

    SandboxContext& m_context;
    CardCatalog m_catalog;
    std::string m_signingKey;
};

} // namespace Skarn
