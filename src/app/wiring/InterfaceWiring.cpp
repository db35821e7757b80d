/*
 * Builds the interface in two steps: CreateInterface makes the sound, video and UI managers and
 * registers the views, and OpenWindow later puts them in a QML window. The link to the other parts
 * runs through m_seams in both directions.
 */
#include "app/Application.h"

#include "app/debug/DebugPanel.h"
#include "ar/session/ArManager.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/sound/SoundManager.h"
#include "presentation/video/VideoController.h"
#include "screens/hud/HudViews.h"
#include "screens/library/LibraryViews.h"
#include "screens/meta/MenuViews.h"
#include "screens/meta/menu/MainMenuScreen.h"
#include "screens/scan/ScanViews.h"
#include "screens/shared/SharedViews.h"
#include "ui/UIManager.h"
#include "ui/window/GameWindow.h"

namespace Skarn {

void Application::CreateInterface()
{
    SingletonHelpers::CreateSingletonObject<SoundManager>();
    SingletonHelpers::CreateSingletonObject<VideoController>();

    UIManager& ui = SingletonHelpers::CreateSingletonObject<UIManager>();
    // Reads m_seams at each call instead of copying the callback, so the network may fill it in
    // after the interface is created.
    ui.IsReachable = [this] { return m_seams.isReachable(); };
    // The player has left the battle for good, so it ends now, and has nothing more to say later.
    ui.OnFellBackToMainMenu = [this] { m_seams.endBattle(); };
    RegisterSharedViews(ui);
    RegisterHudViews(ui);
    RegisterLibraryViews(ui);
    RegisterMenuViews(ui);
    RegisterScanViews(ui);
    if (m_options.platform.isDebug)
        ui.AddView<DebugPanel>(EViewLayer::Overlays);
    m_seams.setMainMenuButtonsInteractable = [](bool isInteractable) {
        // A missing menu gives null in the cast, and the request is then dropped.
        if (auto* menu = dynamic_cast<MainMenuScreen*>(UIManager::GetScreen(EScreenType::MainMenuScreen)))
            menu->SetInternetDependencyButtonsInteractable(isInteractable);
    };
}

void Application::OpenWindow()
{
    // The scene gets these two objects as pointers, so both managers must exist by now and outlive
    // the window.
    const QVariantMap properties{{"video", QVariant::fromValue(VideoController::Instance())},
        {"ar", QVariant::fromValue(ArManager::Instance())}};
    m_window = std::make_unique<GameWindow>(*UIManager::Instance(), QUrl("qrc:/Skarn/App/GameScene.qml"), properties);
    // Sized before it is shown, so that it opens at the chosen size.
    m_window->resize(m_options.windowSize);
    m_window->show();
}

} // namespace Skarn
