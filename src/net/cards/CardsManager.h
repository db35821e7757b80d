#pragma once

#include "engine/Tracked.h"
#include "net/cards/CardsCache.h"
#include "net/cards/CardsServerClient.h"
#include "net/protocol/IMessenger.h"
#include "net/protocol/IncomingMessageData.h"

namespace Skarn {

/// Activates cards at the card web service, keeps them in the cache and tells the game server of them.
///
/// A card is spent once the web service has answered, so the manager remembers which cards the game server has not
/// confirmed and shows them to it again at the next session.
class CardsManager final : public Tracked {
public:
    using CardsHandler = std::function<void(const std::vector<CardData>&)>;

    /// The cache must outlive the manager's requests. The messenger need only outlive the manager.
    CardsManager(std::unique_ptr<ICardsServerClient> client, IServerCacheProvider& cache, IMessenger& messenger);

    /// Success is told by the game server's ActivateCard reply. A request outlives the manager: the card is then
    /// kept for the next session and `onError` is called.
    void ActivateCard(const std::string& ownerId, const std::string& cardId, CardsErrorHandler onError);
    /// Replaces the cached cards by all that the owner has activated.
    void FetchCards(const std::string& ownerId, CardsHandler onSuccess, CardsErrorHandler onError);
    bool IsCacheContainsCard(const std::string& cardId) const;

    /// Asks the game server to grant whichever of these cards it has not granted yet. It answers with a refresh.
    bool ValidateCards(const std::vector<CardData>& cards);
    /// Does so with the cached cards, if the game server never confirmed one of them.
    void ValidateUnconfirmedCards();
    /// Takes the game server's messages, to learn what it has confirmed.
    void OnMessage(const IncomingMessageData& message);

private:
    std::unique_ptr<ICardsServerClient> m_client;
    IServerCacheProvider& m_cache;
    IMessenger& m_messenger;
    std::vector<std::string> m_validating;
};

} // namespace Skarn
