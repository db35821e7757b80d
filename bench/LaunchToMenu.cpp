// Starts the game in real time and ends as soon as the main menu has been drawn ready for a tap, so that the run
// time of this program is the time that a player waits. It takes the game's options.

#include "app/Application.h"
#include "app/CommandLine.h"
#include "ar/session/ArManager.h"
#include "engine/FrameLoop.h"
#include "screens/meta/menu/MainMenuScreen.h"
#include "ui/UIManager.h"
#include "ui/window/GameWindow.h"

#include <QGuiApplication>

using namespace Skarn;

int main(int argc, char** argv)
{
    const QGuiApplication qt(argc, argv);
    Application application(ParseCommandLine(QCoreApplication::arguments()));
    const FrameLoop frameLoop(application.GetEngine());

    QObject::connect(&application.Window(), &QQuickWindow::frameSwapped, &qt, [framesReady = 0]() mutable {
        // The camera is started behind the waiting screen a moment after the menu appears.
        const auto* menu = dynamic_cast<MainMenuScreen*>(UIManager::GetScreen(EScreenType::MainMenuScreen));
        const bool isReady =
            menu && menu->playButton.Interactable() && !UIManager::IsWaitingScreenShow() && ArManager::IsRunning();
        if (isReady && ++framesReady > 1)
            std::quick_exit(0);
    });
    return QGuiApplication::exec();
}
