/*
 * Starts the program and turns a failed start into a message and exit code 1. Run reads the
 * options, tries to hand over a launch link and ends there if that works; otherwise it builds the
 * Application and stays in Qt's event loop until the game quits.
 */
#include "app/CommandLine.h"
#include "app/StartRefusal.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "platform/QuitSignals.h"
#include "platform/links/DesktopLinks.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <optional>

using namespace Skarn;

namespace {

// An empty variable counts as unset; a value the user has given is kept.
void SetDefaultEnvironment(const char* name, const char* value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

/// Comes before the windowing system is touched, so that --help and a bad option need no display.
ApplicationOptions ReadOptions(int argc, char** argv)
{
    // Qt allows one application object at a time, so this one must be gone before Run creates its
    // QGuiApplication.
    const QCoreApplication application(argc, argv);
    return ParseCommandLine(QCoreApplication::arguments());
}

/// Says why on the standard error and in a window, which the player closes, or SIGTERM or SIGINT.
int Refuse(const StartRefused& refused)
{
    // The window below needs the QGuiApplication that Run has created by now.
    std::fprintf(stderr, "skarn: %s\n", refused.what());
    const StartRefusalWindow window(refused.ForThePlayer());
    const QuitSignals quitSignals([] { QCoreApplication::exit(); });
    QGuiApplication::exec();
    return 1;
}

int Run(int argc, char** argv)
{
    ApplicationOptions options = ReadOptions(argc, argv);
    // Refers into options, so it must not be read after options is moved into the Application.
    const std::string& link = options.platform.launchLink;
    std::optional<LinkNotPassed> notPassed;
    try {
        if (!link.empty() && DesktopLinks::HandOver(options.platform.ResolvedDataFolder(), link))
            return 0;
    } catch (const LinkNotPassed& failure) {
        // Kept for later, as no window can be opened before the QGuiApplication exists.
        notPassed = failure;
    }

    // Without a display Qt would abort the process instead of throwing. A set QT_QPA_PLATFORM
    // passes, since it may name a platform that needs none.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error(notPassed ? notPassed->what() : "There is no display to open a window on.");

    // The default back end crashes when its plug-ins are missing.
    SetDefaultEnvironment("QT_MEDIA_BACKEND", "ffmpeg");
    Log::SetEnabled(options.platform.isDebug);
    const QGuiApplication qt(argc, argv);
    if (notPassed)
        return Refuse(LinkRefusal(*notPassed, options.platform.ResolvedDataFolder()));

    // Declared after qt, so it is destroyed before it.
    std::optional<Application> application;
    try {
        application.emplace(std::move(options));
    } catch (const StartRefused& refused) {
        return Refuse(refused);
    }
    // A signal goes through the platform's Quit, so that it ends the game by the same OnQuit path
    // as the subscription below.
    const QuitSignals quitSignals([] { Platform::Current().Quit(); });
    const Subscription onQuit = Platform::Current().OnQuit.Subscribe([] { QCoreApplication::exit(); });
    // Declared last and so destroyed first, while the engine it refers to still exists.
    const FrameLoop frameLoop(application->GetEngine());
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Set before Run, so that the name and version are known when the options are read.
    QCoreApplication::setApplicationName("skarn");
    QCoreApplication::setApplicationVersion(SKARN_VERSION);
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "skarn: %s\n", failure.what());
        return 1;
    }
}
