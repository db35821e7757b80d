/*
 * A command-line tool that reads a QR code or locates a target in still pictures, with results on
 * standard output. Run picks the command, and its return value becomes the exit code. Failures
 * travel as exceptions to main, which prints them to standard error and returns 2. That keeps 1
 * free for a picture without a readable code.
 */
#include "vision/ImageTracker.h"
#include "vision/QrCodec.h"

#include <QCoreApplication>
#include <QImageReader>
#include <fmt/format.h>

namespace Skarn {
namespace {

constexpr int NothingFound = 1;
constexpr int BadInput = 2;
/// Enough for the tracker's smoothing to come to rest.
constexpr int FramesToSettle = 12;

constexpr auto Usage = R"(Runs the game's image tracker and QR reader on files.

  vision-probe qr IMAGE                 prints the text of the QR code, or exits with 1
  vision-probe locate TARGET FRAME...   prints for each frame the target's corners as x y pairs
                                        (top left, then clockwise), or "none"
)";

QImage Load(const QString& path)
{
    QImageReader reader(path);
    // Goes by the file's content, so a misleading extension does no harm.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(fmt::format("cannot read {}: {}", qPrintable(path), qPrintable(reader.errorString())));
    return image;
}

int ReadQr(const QString& path)
{
    const std::optional<std::string> text = DecodeQr(Load(path));
    if (!text)
        return NothingFound;
    fmt::print("{}\n", *text);
    return 0;
}

std::string Locate(const std::shared_ptr<const TargetLibrary>& library, const QImage& frame)
{
    // A fresh tracker for each picture, so nothing carries over from the one before.
    ImageTracker tracker(library, ImageTracker::Searching::InLine);
    std::vector<TrackedTarget> seen;
    int framesFollowed = 0;
    // Feeds the same picture again and again until the target has been followed for 12 calls in a
    // row or the searches run out.
    for (int searches = 0; searches < ImageTracker::FramesToSearchEverywhere() && framesFollowed < FramesToSettle;) {
        seen = tracker.Track(frame);
        framesFollowed = seen.empty() ? 0 : framesFollowed + 1;
        // Counts calls that found nothing or have just found the target, not those that go on
        // following it. If the third call is the first to find it, `searches` stays at 3 while the
        // corners settle. Losing the target counts again, so the loop ends even if it flickers.
        searches += framesFollowed <= 1;
    }
    if (seen.empty())
        return "none";

    std::vector<double> coordinates;
    for (const QPointF& corner : seen.front().corners)
        coordinates.insert(coordinates.end(), {corner.x(), corner.y()});
    return fmt::format("{:.2f}", fmt::join(coordinates, " "));
}

int LocateInAll(const QString& target, const QStringList& frames)
{
    // The picture is loaded here, before the library is built, so an unreadable target fails
    // before any frame is tried.
    const auto library = BuildTargetLibrary({[picture = Load(target)] { return picture; }});
    for (const QString& frame : frames)
        fmt::print("{}\n", Locate(library, Load(frame)));
    // A frame without the target prints "none" and still counts as success.
    return 0;
}

int Run(const QStringList& arguments)
{
    // Without arguments, value() gives an empty command, which ends at the error below.
    const QString command = arguments.value(0);
    if (arguments.contains("--help") || command == "-h") {
        fmt::print("{}", Usage);
        return 0;
    }
    if (command == "qr" && arguments.size() == 2)
        return ReadQr(arguments[1]);
    if (command == "locate" && arguments.size() >= 3)
        return LocateInAll(arguments[1], arguments.mid(2));
    throw std::runtime_error("unknown command or wrong number of files; see --help");
}

} // namespace
} // namespace Skarn

int main(int argc, char** argv)
{
    // Must exist before arguments() is called, which reads them from the application object.
    const QCoreApplication application(argc, argv);
    try {
        return Skarn::Run(QCoreApplication::arguments().mid(1));
    } catch (const std::exception& error) {
        fmt::print(stderr, "vision-probe: {}\n", error.what());
        return Skarn::BadInput;
    }
}
