/*
 * Reads the player's coins, gear and reforge prices from what is already held locally, without
 * sending a request. When the profile or the cache is absent, the answers are zero, empty or none,
 * so callers cannot tell that from owning nothing.
 */
#include "screens/library/Belongings.h"

#include "core/helpers/StringHelpers.h"
#include "data/tables/SkarnSettings.h"
#include "net/ServerManager.h"
#include "screens/shared/player/CurrentPlayer.h"

namespace Skarn::Belongings {
namespace {

template <typename T>
T Cached(const char* key)
{
    LocalServer* cache = ServerManager::Instance() ? ServerManager::Instance()->LocalCache() : nullptr;
    return cache ? cache->GetCache<T>(key) : T();
}

} // namespace

int Coins()
{
    return CurrentPlayer::Profile() ? CurrentPlayer::Profile()->Consumables().PlayerCoins().Coins() : 0;
}

std::vector<GearItemData> Gear()
{
    std::vector<GearItemData> pieces;
    for (const auto& [id, item] : Cached<LibraryGearMap>(CacheKeys::LIBRARY_GEAR))
        pieces.push_back(GearItemData::Of(item.Id, item.Count, item.Used));
    return pieces;
}

std::optional<int> ReforgePrice(RarityType rarity)
{
    const auto prices = Cached<ReforgePriceMap>(CacheKeys::REFORGE_PRICES);
    const auto price = prices.find(SkarnSettings::Instance()->GearsSettings().GetRarityId(rarity));
    return price == prices.end() ? std::nullopt : std::optional(price->second);
}

std::pair<std::string, std::string> AnalyticsNameOf(const GearItemData& piece)
{
    // The id is cut at its last underscore: "iron_helm_rare" gives "iron_helm". An id without one
    // stays whole.
    return {piece.Id.substr(0, piece.Id.rfind('_')), StringHelpers::ToLower(EnumHelpers::ToString(piece.RarityType))};
}

} // namespace Skarn::Belongings
