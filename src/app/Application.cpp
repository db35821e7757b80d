#include "app/Application.h"

#include "app/StartRefusal.h"
#include "core/localization/ELanguage.h"
#include "core/save/GameData.h"
#include "engine/Assets.h"
#include "engine/Translator.h"
#include "net/cache/LocalServer.h"
#include "platform/Memory.h"
#include "platform/links/DesktopLinks.h"
#include "ui/window/GameWindow.h"

namespace Skarn {
namespace {

/// The words for a player whose game does not start, in the language of the save data or else the device's.
StartRefused::Words WordsForThePlayer(Platform& platform, std::string_view term)
{
    Translator& texts = Translator::Current();
    texts.LoadFolder(Assets::ContentFolder() / "texts");
    ELanguage language = GameData::StoredLanguage();
    if (language == ELanguage::Unknown)
        language = LanguageOfCode(platform.Device().languageCode);
    texts.SetLanguage(CodeOfLanguage(language).value_or("en"));
    return {texts.Get(term), texts.Get("PUP_BTN_OK"), texts.Get("UI_GAME_TITLE")};
}

} // namespace

Application::Application(ApplicationOptions options)
    : m_options(std::move(options))
    , m_engine(m_options.engine)
    , m_platform(m_options.platform)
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
        throw StartRefused(inUse.what(), WordsForThePlayer(m_platform, "UI_ALREADY_RUNNING"));
    }
}

} // namespace Skarn
