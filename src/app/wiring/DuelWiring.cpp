/*
 * Sets up duels: the matchmaker, the server's factory for it, deep links and the friends' views.
 * The ServerManager and the UIManager must exist before this runs.
 */
#include "app/Application.h"

#include "ar/scanning/Scanners.h"
#include "battle/DuelMatchmaker.h"
#include "core/helpers/SingletonHelpers.h"
#include "net/ServerManager.h"
#include "screens/meta/friends/DeepLinkManager.h"
#include "screens/meta/friends/FriendsViews.h"
#include "ui/UIManager.h"

namespace Skarn {

void Application::CreateDuels()
{
    auto& matchmaker = SingletonHelpers::CreateSingletonObject<DuelMatchmaker>();
    // Refers to the singleton, so it must not be called after that is gone.
    m_seams.setDuelWaitSeconds = [&matchmaker](float seconds) { matchmaker.duelWaitSecconds = seconds; };
    ServerManager::Instance()->SetMatchmakerFactory(MatchmakerQR::Create);
    DeepLinkManager::LoadOnStartup();
    RegisterFriendsViews(*UIManager::Instance());
}

} // namespace Skarn
