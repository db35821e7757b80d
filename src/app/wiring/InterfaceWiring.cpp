#include "app/Application.h"

#include "core/helpers/SingletonHelpers.h"
#include "ui/UIManager.h"
#include "ui/window/GameWindow.h"

namespace Skarn {

void Application::CreateInterface()
{
    UIManager& ui = SingletonHelpers::CreateSingletonObject<UIManager>();
    ui.IsReachable = [this] { return m_seams.isReachable(); };
}

void Application::OpenWindow()
{
    m_window = std::make_unique<GameWindow>(*UIManager::Instance(), QUrl("qrc:/Skarn/App/GameScene.qml"));
    m_window->resize(m_options.windowSize);
    m_window->show();
}

} // namespace Skarn
