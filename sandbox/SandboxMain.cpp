/*
 * Runs a sandbox as a program: it reads the options, starts the server, prints its address and
 * then lets a timer keep the sandbox's clock level with the calendar until the event loop quits.
 * An exception from the setup ends in main as a message and exit code 1.
 */
#include "platform/Platform.h"
#include "platform/QuitSignals.h"
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cstdio>

using namespace Skarn;
using namespace std::chrono_literals;

namespace {

constexpr auto TICK = 20ms;

/// Throws std::runtime_error for a bad option.
SandboxOptions ReadOptions()
{
    const QCommandLineOption port("port", "The port to listen on; 0 takes a free one.", "N",
        QString::number(QUrl(PlatformOptions::DefaultServerUrl).port()));
    const QCommandLineOption listen(
        "listen", "The address to listen on; 0.0.0.0 serves other machines too.", "ADDRESS", "127.0.0.1");
    const QCommandLineOption dataDir("data-dir", "Where the accounts are kept.", "DIR",
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption verbose("verbose", "Logs every request to a room.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Skarn's hosted services.");
    parser.addHelpOption();
    parser.addOptions({port, listen, dataDir, verbose});
    // Prints the help or reports an unknown option and exits by itself in either case.
    parser.process(QCoreApplication::arguments());
    // The parser accepts stray words without complaint, so they are refused here.
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.");

    SandboxOptions options;
    bool isPort = false;
    // Fails for text, negative numbers and anything above 65535, such as 70000.
    options.Port = parser.value(port).toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("--port takes a number from 0 to 65535.");
    if (!options.Address.setAddress(parser.value(listen)))
        throw std::runtime_error("--listen takes an IP address.");
    options.DataFolder = parser.value(dataDir).toStdString();
    // Replaces the fixed default seed, with which every run would draw the same chances.
    options.Seed = std::random_device()();
    options.IsVerbose = parser.isSet(verbose);
    return options;
}

int Serve()
{
    Sandbox sandbox(ReadOptions());
    // Printed once the port is bound, so --port 0 shows the real one. The flush lets a program
    // that reads this through a pipe see it at once.
    std::printf("Listening on %s\n", sandbox.Url().c_str());
    std::fflush(stdout);

    // Following the calendar, rather than counting ticks, keeps the date right after the machine has slept.
    QTimer ticker;
    ticker.callOnTimeout([&] {
        // After ten minutes of sleep a single tick advances 600 seconds. If the system clock is
        // set back, the difference is negative and counts as 0, so the sandbox's time waits for
        // the calendar.
        const std::chrono::milliseconds behind(
            sandbox.Context().Clock.UtcNow().msecsTo(QDateTime::currentDateTimeUtc()));
        sandbox.Advance(std::chrono::duration<double>(std::max(behind, 0ms)).count());
    });
    ticker.start(TICK);

    const QuitSignals quitSignals(QCoreApplication::quit);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // Must come before ReadOptions, since the default data folder is derived from this name.
    QCoreApplication::setApplicationName("skarn-sandbox");
    try {
        return Serve();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "skarn-sandbox: %s\n", failure.what());
        return 1;
    }
}
