#include "app/Application.h"

#include "net/cache/LocalServer.h"
#include "platform/Memory.h"
#include "ui/window/GameWindow.h"

namespace Skarn {

Application::Application(ApplicationOptions options)
    : m_options(std::move(options))
    , m_engine(m_options.engine)
    , m_platform(m_options.platform)
    , m_settings(ApplicationSettings::Load(m_options.platform.serverUrl))
{
    KeepLargeBlocksApart();
    ShareThreadHeaps();
    m_platform.Links(); // Claims the data folder before anything is written to it.
    LocalServer::CheckReinstall();
    if (m_options.preparePlatform)
        m_options.preparePlatform(m_platform);
    m_platform.Camera(); // A camera that cannot be found is reported now, not in the middle of the game.

    CreateCore();
    CreateData();
    CreateInterface();
    CreateGame();
    CreateNetwork();
    ConnectTable();
    CreateBattle();
    CreateDuels();
    if (m_options.hasWindow)
        OpenWindow();
}

Application::~Application()
{
    m_platform.Quit();
}

} // namespace Skarn
