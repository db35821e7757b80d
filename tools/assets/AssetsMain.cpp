/*
 * Runs the asset pipeline from the command line. Control passes from main, which prepares Qt, to
 * Run, which checks the arguments and folders, and on to Generate, which runs the stages in the
 * order of AllStages and stops at the first that throws. The exit code is 2 for bad arguments or a
 * missing content folder, and EXIT_FAILURE when the build tree is gone or a stage fails.
 */
#include "pipeline/AssetPipeline.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cstdio>

namespace Skarn {
namespace {

constexpr int BadUsage = 2;

int Fail(const std::string& message, int exitCode)
{
    std::fprintf(stderr, "skarn-assets: %s\n", message.c_str());
    return exitCode;
}

void RunAndReport(AssetPipeline& pipeline, const Stage& stage)
{
    QElapsedTimer timer;
    timer.start();
    const auto outcome = pipeline.Run(stage);
    // A stage with nothing to do prints nothing.
    if (outcome == AssetPipeline::EOutcome::UpToDate)
        return;
    const char* how = outcome == AssetPipeline::EOutcome::Generated ? "generated" : "taken from the cache";
    std::printf("%s: %s in %lld ms\n", stage.name.c_str(), how, timer.elapsed());
    // Output to a pipe or file is buffered, so without this the progress would show only late.
    std::fflush(stdout);
}

int Generate(const PipelineFolders& folders)
{
    // Tells the handler below what was under way. An exception from the pipeline's constructor is
    // reported under this first name, later ones under the stage's.
    std::string current = "overrides";
    try {
        AssetPipeline pipeline(folders);
        for (const Stage& stage : AllStages()) {
            current = stage.name;
            RunAndReport(pipeline, stage);
        }
    } catch (const std::exception& error) {
        return Fail(current + ": " + error.what(), EXIT_FAILURE);
    }
    return EXIT_SUCCESS;
}

int Run(const QStringList& arguments)
{
    const QString cacheHome = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QCommandLineOption help({"h", "help"}, "Shows this text.");
    const QCommandLineOption content("content", "The recipes and tables.", "DIR", SKARN_DEFAULT_CONTENT);
    const QCommandLineOption output("output", "Where the generated files go.", "DIR", SKARN_DEFAULT_OUTPUT);
    const QCommandLineOption cache("cache", "Where results are kept for reuse.", "DIR", cacheHome + "/skarn-assets");

    QCommandLineParser parser;
    parser.setApplicationDescription("Turns content/ into models, pictures, sounds, bundles and printable cards.");
    parser.addOptions({help, content, output, cache});
    // Unlike process(), parse() returns on an error, so the program chooses its own exit code.
    if (!parser.parse(arguments))
        return Fail(parser.errorText().toStdString(), BadUsage);
    if (!parser.positionalArguments().isEmpty())
        return Fail("Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.", BadUsage);
    // showHelp() ends the process, so nothing below runs.
    if (parser.isSet(help))
        parser.showHelp();

    const auto folder = [&](const QCommandLineOption& option) { return parser.value(option).toStdString(); };
    if (!std::filesystem::is_directory(folder(content)))
        return Fail("No content folder at '" + folder(content) + "'.", BadUsage);
    // Without the object files a change of the generator would go unnoticed and spoil the cache.
    if (!std::filesystem::is_directory(SKARN_OBJECT_FOLDER))
        return Fail("The build tree of this program is gone: build it again.", EXIT_FAILURE);
    return Generate({folder(content), SKARN_OBJECT_FOLDER, folder(output), folder(cache)});
}

} // namespace
} // namespace Skarn

int main(int argc, char** argv)
{
    // Must be set before the application object is made, since that is when Qt chooses its
    // platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Otherwise the order of a QHash could change from run to run, and with it anything written in
    // that order.
    QHashSeed::setDeterministicGlobalSeed();
    // Qt complains at start-up when there is no desktop session, which this program does not need.
    QLoggingCategory::setFilterRules("default.warning=false");
    const QGuiApplication application(argc, argv);
    // Lets warnings through again once start-up is over.
    QLoggingCategory::setFilterRules({});
    return Skarn::Run(QGuiApplication::arguments());
}
