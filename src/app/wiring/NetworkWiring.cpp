/*
 * Creates the login, reachability and server managers and fills the m_seams callbacks that ask
 * them. Changes of reachability are passed on to the remote configuration and the content, and a
 * server timeout ends the battle and tells the player.
 */
#include "app/Application.h"

#include "app/content/ContentController.h"
#include "app/storage/StorageWatch.h"
#include "core/config/RemoteConfigManager.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/sound/SoundManager.h"
#include "net/ServerManager.h"
#include "net/login/LogInManager.h"
#include "net/reachability/NetworkManager.h"
#include "net/requests/GameRequestsManager.h"
#include "ui/UIManager.h"

namespace Skarn {

void Application::CreateNetwork()
{
    LogInManager::LoadAtStartup();
    m_seams.isLoggedIn = LogInManager::LoggedIn;
    m_seams.isLogInProcess = LogInManager::LogInProcess;
    m_seams.tryLogin = LogInManager::TryLogin;

    NetworkManager::CreateSingleton();
    const NetworkManager* network = NetworkManager::Instance();
    m_seams.isReachable = NetworkManager::IsReachable;
    NetworkManager::OnPublished.Add(network, UIManager::HideWaitingScreen);
    // The argument is ignored: both receivers get the plain yes or no of IsReachable().
    NetworkManager::OnReachabilityChanged.Add(network, [](NetworkReachability) {
        RemoteConfigManager::Instance()->OnReachabilityChanged(NetworkManager::IsReachable());
        ContentController::Instance()->OnReachabilityChanged(NetworkManager::IsReachable());
    });
    NetworkManager::OnServerTimeout.Add(network, [this] {
        // Read from m_seams when the timeout comes, so the battle wiring may set it after this
        // point.
        m_seams.endBattle();
        SoundManager::Instance()->StopAllSounds();
        // Played after StopAllSounds, which would otherwise cut the click off.
        PlaySfx(ESfxType::Click);
        UIManager::ShowServerTimeoutPopup();
    });

    ServerManager::CreateSingleton();
    m_seams.isServerReady = ServerManager::IsReady;
    m_seams.createPracticeMatch = [](const GameSeams::Action& onError) {
        // onError is copied into the handler, as the server may answer after this call has
        // returned. The details of the error are dropped.
        ServerManager::Instance()->CreatePracticeMatch({}, [onError](const BackendError&) { onError(); });
    };
    SingletonHelpers::CreateSingletonObject<GameRequestsManager>();
    GameObject::Create("Storage").AddComponent<StorageWatch>();
}

} // namespace Skarn
