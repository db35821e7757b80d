#pragma once

#include "data/ICacheProvider.h"
#include "net/protocol/CardData.h"

#include <map>

namespace Skarn {

/// The cards that this player has activated, by card id.
struct CardsCache {
    static constexpr char KEY[] = "cards_cache";

    std::map<std::string, CardData> Cards;

    /// Replaces a card of the same id.
    void AddCard(const CardData& card) { Cards[card.CardId] = card; }
    bool ContainsCard(const std::string& cardId) const { return Cards.contains(cardId); }
    void Clear() { Cards.clear(); }
    void MapJson(JsonMapper& json) { json("cards", Cards); }
};

/// A cache that also keeps the player's cards.
class IServerCacheProvider : public ICacheProvider {
public:
    /// A fresh copy each time: store a change with SetCache under CardsCache::KEY.
    virtual CardsCache GetCardsCache() = 0;
};

} // namespace Skarn
