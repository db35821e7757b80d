#pragma once

#include "net/ServerManager.h"

namespace Skarn {

/// The heroes that the player owns, as the local cache has them; none before the first login.
inline FightersData<> OwnedFighters()
{
    LocalServer* cache = ServerManager::Instance() ? ServerManager::Instance()->LocalCache() : nullptr;
    return cache ? cache->GetCache<FightersData<>>(CacheKeys::FIGHTERS) : FightersData<>();
}

} // namespace Skarn
