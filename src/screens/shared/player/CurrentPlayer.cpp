/*
 * Answers questions about the player through the server and network managers, with null or a
 * default where there is no server manager.
 */
#include "screens/shared/player/CurrentPlayer.h"

#include "net/ServerManager.h"
#include "net/reachability/NetworkManager.h"

namespace Skarn::CurrentPlayer {

UserProfileObject* Profile()
{
    return ServerManager::Instance() ? ServerManager::Instance()->UserProfile() : nullptr;
}

bool IsOnline()
{
    return NetworkManager::IsReachable() && ServerManager::IsReady();
}

const PlayerSettings* XPSettings()
{
    return ServerManager::Instance() ? &ServerManager::Instance()->PlayerSetting() : nullptr;
}

int MaxRank()
{
    // Without settings the top rank is 1, so callers need no null check.
    return XPSettings() ? int(XPSettings()->MaxLevel()) : 1;
}

} // namespace Skarn::CurrentPlayer
