/*
 * Activates and fetches the player's cards through the cards server and keeps them in the local
 * cache. An activated card is stored, noted as unconfirmed and then reported to the game server;
 * OnMessage removes the note when the confirmation arrives. ValidateUnconfirmedCards sends the
 * cards still noted once more, so a report that got lost can be made up for. The notes live in a
 * cache entry of their own, apart from the cards.
 */
#include "net/cards/CardsManager.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/DictionaryHelpers.h"

namespace Skarn {
namespace {

using enum CardsManagerError;
using ActionHelpers::SafeInvoke;

/// The cache entry whose keys are the ids of the cards that the game server has yet to confirm.
constexpr char UNCONFIRMED_KEY[] = "cards_unconfirmed";
using UnconfirmedCards = std::map<std::string, bool>;

void SetConfirmed(ICacheProvider& cache, const std::string& cardId, bool isConfirmed)
{
    auto unconfirmed = cache.GetCache<UnconfirmedCards>(UNCONFIRMED_KEY);
    // Both erase and emplace tell whether the map changed, so confirming the same card twice
    // writes the cache only once.
    const bool isChanged = isConfirmed ? unconfirmed.erase(cardId) > 0 : unconfirmed.emplace(cardId, true).second;
    if (isChanged)
        cache.SetCache(UNCONFIRMED_KEY, unconfirmed);
}

CardData ToCard(const std::string& ownerId, TextMap texts)
{
    // The map is taken by value because operator[] adds an empty text for a missing field. Such a
    // card is left to the validity check in Store.
    return {ownerId, texts["CardType"], texts["CardId"], texts["CardIdSign"]};
}

/// False when a card is incomplete; nothing is stored then.
bool Store(IServerCacheProvider& cache, CardsCache known, const std::vector<CardData>& cards)
{
    if (!std::ranges::all_of(cards, &CardData::IsValid))
        return false;
    // Of two cards with the same id, the later one wins.
    for (const CardData& card : cards)
        known.AddCard(card);
    cache.SetCache(CardsCache::KEY, known);
    return true;
}

/// Passes errors on to a handler that may be unset.
CardsErrorHandler Reporter(CardsErrorHandler onError)
{
    return onError ? std::move(onError) : [](CardsManagerError, const std::string&) {};
}

} // namespace

CardsManager::CardsManager(
    std::unique_ptr<ICardsServerClient> client, IServerCacheProvider& cache, IMessenger& messenger)
    : m_client(std::move(client))
    , m_cache(cache)
    , m_messenger(messenger)
{
}

void CardsManager::ActivateCard(const std::string& ownerId, const std::string& cardId, CardsErrorHandler onError)
{
    // From here on the handler can be called without a check, also by the callbacks that copy it.
    onError = Reporter(std::move(onError));
    if (IsCacheContainsCard(cardId)) {
        onError(QRCODE_ALREADY_ACTIVATED, cardId);
        return;
    }

    // The reply may come after the manager is gone, hence the weak reference. The cache is held by
    // plain reference and must outlive the request.
    const auto onActivated = [manager = Weak(this), &cache = m_cache, ownerId, onError](const TextMap& reply) {
        const CardData card = ToCard(ownerId, reply);
        if (!Store(cache, cache.GetCardsCache(), {card})) {
            onError(SAVING_TO_CACHE_FAILED, ToJsonText(reply));
            return;
        }
        // Noted before the message is sent, so the card counts as unconfirmed even if sending
        // fails. Activating it again would then end in QRCODE_ALREADY_ACTIVATED, and
        // ValidateUnconfirmedCards is the way to repeat the report.
        SetConfirmed(cache, card.CardId, false);

        const Json payload = {{JSONFields::DATA, card.Serialize()}};
        if (!manager
            || !manager->m_messenger.TransmitMessage(EMessageType::ActivateCard, payload, EServerFlags::None, {}))
            onError(ACTIVATION_REQUEST_EXCEPTION, "The game server could not be told of the card");
    };
    m_client->ActivateCard(ownerId, cardId, onActivated, onError);
}

void CardsManager::FetchCards(const std::string& ownerId, CardsHandler onSuccess, CardsErrorHandler onError)
{
    onError = Reporter(std::move(onError));
    const auto onFetched = [&cache = m_cache, ownerId, onSuccess = std::move(onSuccess), onError](
                               const TextMap& reply) {
        if (!reply.contains("data")) {
            onError(FETCHING_RESPONSE_NO_DATA, ToJsonText(reply));
            return;
        }

        std::vector<CardData> cards;
        // The entry "data" is itself JSON text, a list of maps. One that does not parse ends the
        // fetch before the cache is touched.
        try {
            for (const TextMap& texts : FromJsonText<std::vector<TextMap>>(reply.at("data")))
                cards.push_back(ToCard(ownerId, texts));
        } catch (const CodecError& failure) {
            onError(UNHANDLED_EXCEPTION, failure.what());
            return;
        }

        // Starting from an empty collection makes the fetched cards replace the cached ones, where
        // ActivateCard adds to them. An empty list is valid and clears the cache.
        if (Store(cache, {}, cards))
            SafeInvoke(onSuccess, cards);
        else
            onError(SAVING_TO_CACHE_FAILED, ToJsonText(reply));
    };
    m_client->FetchCards(ownerId, onFetched, onError);
}

bool CardsManager::IsCacheContainsCard(const std::string& cardId) const
{
    return m_cache.GetCardsCache().ContainsCard(cardId);
}

bool CardsManager::ValidateCards(const std::vector<CardData>& cards)
{
    Json payload = Json::object();
    for (const CardData& card : cards) {
        payload[card.CardId] = card.Serialize();
        // The ids are remembered here because OnMessage does not take them from the reply.
        m_validating.push_back(card.CardId);
    }
    return m_messenger.TransmitMessage(EMessageType::ValidateCards, payload, EServerFlags::None, {});
}

void CardsManager::ValidateUnconfirmedCards()
{
    const auto unconfirmed = m_cache.GetCache<UnconfirmedCards>(UNCONFIRMED_KEY);
    std::vector<CardData> cards;
    for (const auto& [id, card] : m_cache.GetCardsCache().Cards) {
        // A noted id whose card is no longer in the cache is passed over, as there is nothing to
        // send for it.
        if (unconfirmed.contains(id))
            cards.push_back(card);
    }
    if (!cards.empty())
        ValidateCards(cards);
}

void CardsManager::OnMessage(const IncomingMessageData& message)
{
    if (message.Code == EMessageType::ActivateCard) {
        SetConfirmed(m_cache, DictionaryHelpers::GetStringValue(message.Data, JSONFields::CARD_ID), true);
    } else if (message.Code == EMessageType::Service && message.Data.contains("refresh")) {
        // One refresh confirms all the remembered ids. The exchange empties the list, so the next
        // refresh does not go through them again.
        for (const std::string& cardId : std::exchange(m_validating, {}))
            SetConfirmed(m_cache, cardId, true);
    }
}

} // namespace Skarn
