#include "app/Application.h"

#include "app/StartRefusal.h"
#include "core/save/GameData.h"
#include "net/cache/LocalServer.h"
#include "platform/Memory.h"
#include "platform/links/DesktopLinks.h"
#include "ui/window/GameWindow.h"

namespace Skarn {
namespace {

/// A folder that cannot be made has no save data, so the words are in the device's language.
Platform MakePlatform(const PlatformOptions& options)
{
    try {
        return Platform(options);
    } catch (const DataFolderNotMade& notMade) {
        throw StartRefused(notMade.what(),
            WordsForThePlayer("UI_DATA_FOLDER_NOT_MADE", ELanguage::Unknown, notMade.Folder().string()));
    }
}

} // namespace

Application::Application(ApplicationOptions options)
    : m_options(std::move(options))
    , m_engine(m_options.engine)
    , m_platform(MakePlatform(m_options.platform))
    , m_settings(ApplicationSettings::Load(m_options.platform.serverUrl))
{
    KeepLargeBlocksApart();
    ShareThreadHeaps();
    ClaimDataFolder();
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

void Application::ClaimDataFolder()
{
    // Before anything is written to it.
    try {
        m_platform.Links();
    } catch (const DataFolderInUse& inUse) {
        throw StartRefused(inUse.what(), WordsForThePlayer("UI_ALREADY_RUNNING", GameData::StoredLanguage()));
    }
}

} // namespace Skarn
