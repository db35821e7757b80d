/*
 * Turns the arguments into the options of one client. The parser only gathers text; the checks
 * follow in a fixed order: unknown options, help, version, the link, then the address and the
 * size. A bad value leaves as an exception with a text for the user, so the caller never gets
 * half-checked options.
 */
#include "app/CommandLine.h"

#include "platform/links/Links.h"

#include <fmt/format.h>

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QUrl>

namespace Skarn {
namespace {

QSize ParseSize(const QString& text)
{
    // A first digit from 1 to 9 and two or three more give 100 to 9999, so "099x720" and
    // "1280X720" fail. Four digits at most also mean that toInt cannot overflow.
    static const QRegularExpression pattern(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        throw std::runtime_error("--size takes a width and a height from 100 to 9999, such as 1280x720.");
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

std::string ParseServerUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        throw std::runtime_error("--server takes an address that begins with http:// or https://.");
    std::string base = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment).toStdString();
    base.erase(base.find_last_not_of('/') + 1);
    return base;
}

} // namespace

ApplicationOptions ParseCommandLine(const QStringList& arguments)
{
    const QCommandLineOption dataDir("data-dir", "Where the game keeps its data. One folder is one phone.", "DIR");
    const QCommandLineOption server("server", "The address of the services.", "URL", PlatformOptions::DefaultServerUrl);
    const QCommandLineOption camera(
        "camera", "none, denied, a camera device, or a picture or video file to use as the camera.", "SOURCE");
    const QCommandLineOption size("size", "The size of the window.", "WxH", "1280x720");
    const QCommandLineOption debug("debug", "Keeps the log on and offers the debug panel.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Skarn: card heroes that fight on your table.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({dataDir, server, camera, size, debug});
    parser.addPositionalArgument("LINK", "An invite link to open.", "[LINK]");

    // `parse` reports an error to this code, where `process` would end the program by itself.
    if (!parser.parse(arguments))
        throw std::runtime_error(parser.errorText().toStdString());
    // The help option that is returned does not cover "help-all", which is therefore asked for by
    // name. showHelp and showVersion do not return.
    if (parser.isSet(help) || parser.isSet("help-all"))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (parser.positionalArguments().size() > 1)
        throw std::runtime_error("Only one link can be opened.");
    const std::string link = parser.positionalArguments().value(0).toStdString();
    // The size counts UTF-8 bytes, so a letter outside ASCII takes more than one. Without a link
    // the text is empty and passes.
    if (link.size() > MaxLinkLength)
        throw std::runtime_error(fmt::format("A link is at most {} bytes long.", MaxLinkLength));

    ApplicationOptions options;
    options.platform.dataFolder = parser.value(dataDir).toStdString();
    options.platform.serverUrl = ParseServerUrl(parser.value(server));
    options.platform.camera = parser.value(camera).toStdString();
    options.platform.launchLink = link;
    options.platform.isDebug = parser.isSet(debug);
    options.windowSize = ParseSize(parser.value(size));
    return options;
}

} // namespace Skarn
