/*
 * Paints the start video frame by frame and pipes the raw pictures into ffmpeg, which adds the
 * sound and writes a WebM file. TitleSequence loads its pictures and builds the title's outline
 * once. Each frame then depends on its time alone, with the layers painted from back to front.
 * Film writes one frame at a time and checks the encoder's exit code at the end.
 */
#include "video/VideoStage.h"

#include <QEasingCurve>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>

#include <cmath>
#include <numbers>

namespace Skarn {

namespace fs = std::filesystem;

namespace {

constexpr QRect Screen(0, 0, 1280, 720);
constexpr int FramesPerSecond = 30;
constexpr int Seconds = 5;
/// When the emblem lands, together with the drum of the sound "intro".
constexpr double ImpactTime = 1.2;
constexpr QPointF EmblemCentre(640, 275);
constexpr double EmblemSize = 400;
constexpr double TitleBaseline = 610;
constexpr QRgb Night = qRgb(11, 8, 32);

// Maps a time to 0 before the start, 1 after the end and the eased share in between, so callers
// need no checks of their own. A linear start of 0.9 and length of 0.6 give 0.5 at 1.2 seconds.
double Progress(double time, double start, double length, QEasingCurve::Type easing = QEasingCurve::Linear)
{
    return QEasingCurve(easing).valueForProgress(std::clamp((time - start) / length, 0.0, 1.0));
}

/// Qt tries each extension that it knows, so the picture may be of either kind.
QImage LoadPicture(const fs::path& pathWithoutExtension)
{
    const QImage picture(QString::fromStdString(pathWithoutExtension.string()));
    if (picture.isNull())
        throw std::runtime_error("cannot read the picture " + pathWithoutExtension.string());
    return picture.convertedTo(QImage::Format_ARGB32_Premultiplied);
}

/// Draws the frames of the start video.
class TitleSequence {
public:
    explicit TitleSequence(const fs::path& assets)
        : m_background(LoadPicture(assets / "backgrounds/menu"))
        , m_emblem(LoadPicture(assets / "icons/logo"))
    {
        QFont font("Vollkorn");
        font.setWeight(QFont::Black);
        font.setPixelSize(150);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 14);
        m_title.addText(0, TitleBaseline, font, "SKARN");
        // Centres the drawn outline itself, because the text's advance width would include the
        // letter spacing after the last letter.
        m_title.translate(EmblemCentre.x() - m_title.boundingRect().center().x(), 0);
    }

    QImage Frame(double time) const
    {
        QImage frame(Screen.size(), QImage::Format_RGB32);
        frame.fill(Night);
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The painter keeps its opacity from one layer to the next, so each layer that draws sets
        // its own.
        DrawBackground(painter, time);
        DrawBurst(painter, time);
        DrawEmblem(painter, time);
        DrawTitle(painter, time);
        // The closing fade runs from 4.4 to 4.95 seconds. The last frame, at about 4.97, is
        // therefore plain Night.
        painter.setOpacity(Progress(time, Seconds - 0.6, 0.55));
        painter.fillRect(Screen, QColor(Night));
        return frame;
    }

private:
    void DrawBackground(QPainter& painter, double time) const
    {
        const double zoom = 0.12 * Progress(time, 0, Seconds);
        // Half of the growth goes to each side, so the picture zooms about its centre. At the end
        // it reaches 76.8 pixels past the left and right edges and 43.2 past the top and bottom.
        const QSizeF margin = QSizeF(Screen.size()) * zoom / 2;
        // Fades in until 0.7 seconds, then dims to 0.45 between 0.9 and 1.5 to set off the emblem.
        // The two spans must not overlap in a way that takes the sum below 0.
        painter.setOpacity(Progress(time, 0, 0.7) - 0.55 * Progress(time, ImpactTime - 0.3, 0.6));
        painter.drawImage(
            QRectF(Screen).adjusted(-margin.width(), -margin.height(), margin.width(), margin.height()), m_background);
    }

    static void DrawBurst(QPainter& painter, double time)
    {
        constexpr int RayCount = 14;
        constexpr int SparkCount = 70;
        constexpr double GoldenAngle = 2.39996;
        const double spread = Progress(time, ImpactTime, 2.2, QEasingCurve::OutQuart);
        // Nothing shows before the impact, and the gradient below gets a radius above 0.
        if (spread <= 0)
            return;

        const double reach = 520 * spread;
        QRadialGradient light(EmblemCentre, reach);
        // The light is fully transparent at the rim, so the rays have no hard edge.
        light.setStops({{0, QColor(255, 214, 130, 190)}, {1, QColor(255, 170, 80, 0)}});
        painter.setOpacity(1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        const QRectF disc(EmblemCentre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
        // Qt measures pie angles in sixteenths of a degree.
        constexpr int FullTurn = 360 * 16;
        // Each ray fills half of its sector, and the wheel turns 6 degrees a second. Multiplying
        // before dividing keeps the rounding from adding up: ray 13 starts at 5348, where 13 * 411
        // would give 5343.
        for (int ray = 0; ray < RayCount; ++ray)
            painter.drawPie(disc, ray * FullTurn / RayCount + int(time * FullTurn / 60), FullTurn / RayCount / 2);

        painter.setOpacity(1 - Progress(time, ImpactTime, 3));
        painter.setBrush(QColor(255, 232, 170));
        for (int spark = 0; spark < SparkCount; ++spark) {
            // Steps of the golden angle spread the sparks evenly without lining them up in spokes.
            // As the distance grows with the index, they end between 170 and 653 pixels from the
            // centre.
            const QPointF direction(std::cos(spark * GoldenAngle), std::sin(spark * GoldenAngle));
            const double size = 1.5 + spark % 3;
            painter.drawEllipse(EmblemCentre + direction * spread * (170 + 7 * spark), size, size);
        }
    }

    void DrawEmblem(QPainter& painter, double time) const
    {
        constexpr double FallSeconds = 0.4;
        // The fall begins 0.4 seconds early and speeds up, so that it ends exactly at ImpactTime.
        const double fall = Progress(time, ImpactTime - FallSeconds, FallSeconds, QEasingCurve::InCubic);
        const double bounce = std::sin(std::numbers::pi * Progress(time, ImpactTime, 0.25));
        // Shrinks from 1200 pixels to 400 while falling. Half a sine wave then swells it by 6
        // percent, to 424 pixels at its height, and brings it back to 400 after 0.25 seconds.
        const double half = EmblemSize / 2 * (std::lerp(3.0, 1.0, fall) + 0.06 * bounce);
        painter.setOpacity(fall);
        painter.drawImage(QRectF(EmblemCentre - QPointF(half, half), QSizeF(2 * half, 2 * half)), m_emblem);
    }

    void DrawTitle(QPainter& painter, double time) const
    {
        const double arrival = Progress(time, ImpactTime + 0.5, 0.8, QEasingCurve::OutCubic);
        // Rises 36 pixels into place between 1.7 and 2.5 seconds. The gradient is taken from the
        // moved bounds, so the colours travel with the letters.
        const QPainterPath title = m_title.translated(0, 36 * (1 - arrival));
        const QRectF bounds = title.boundingRect();
        QLinearGradient gold(bounds.topLeft(), bounds.bottomLeft());
        gold.setStops({{0, QColor(255, 246, 200)}, {0.5, QColor(255, 200, 61)}, {1, QColor(208, 116, 26)}});
        painter.setOpacity(arrival);
        // Drawn before the fill, which covers the inner half of the stroke. The shift of 3 pixels
        // makes the dark rim heavier below, like a shadow.
        painter.strokePath(title.translated(0, 3), QPen(QColor(Night), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(title, gold);
    }

    QImage m_background;
    QImage m_emblem;
    QPainterPath m_title;
};

void Film(const StageContext& context)
{
    const TitleSequence sequence(context.generated / "assets");
    const fs::path sound = context.generated / "assets/sounds/intro.wav";
    const fs::path video = context.output / "assets/video/start.webm";
    fs::create_directories(video.parent_path());

    // Splits at each space, so paths are appended separately and may contain spaces.
    const auto words = [](const QString& text) { return text.split(' '); };
    // The order matters to ffmpeg: the options before the first "-i" describe the raw frames on
    // standard input, and those after the sound's path apply to the output. "bgr0" is how
    // Format_RGB32 lies in memory on a little-endian machine.
    QStringList arguments = words(QString("-v error -f rawvideo -pix_fmt bgr0 -s %1x%2 -r %3 -i - -i")
                                      .arg(Screen.width())
                                      .arg(Screen.height())
                                      .arg(FramesPerSecond));
    arguments << QString::fromStdString(sound.string()) << "-t" << QString::number(Seconds);
    // One thread and "bitexact" make the file the same on every run.
    arguments << words("-c:v libvpx -pix_fmt yuv420p -b:v 3M -deadline realtime -cpu-used -5 -threads 1");
    arguments << words("-c:a libvorbis -fflags +bitexact -flags +bitexact") << QString::fromStdString(video.string());

    QProcess encoder;
    encoder.start("ffmpeg", arguments);
    if (!encoder.waitForStarted())
        throw std::runtime_error("cannot start ffmpeg");
    // Makes 150 frames, but stops early if the encoder quits, whose error is then reported below.
    for (int index = 0; index < Seconds * FramesPerSecond && encoder.state() == QProcess::Running; ++index) {
        const QImage frame = sequence.Frame(double(index) / FramesPerSecond);
        // Rows of 32-bit pixels need no padding, so the buffer is exactly the 1280 * 720 * 4 bytes
        // that ffmpeg expects per frame.
        encoder.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // Waits until the frame has gone out, or else the frames would pile up in memory whenever
        // encoding is slower than painting.
        while (encoder.bytesToWrite() > 0 && encoder.waitForBytesWritten(-1)) { }
    }
    // Tells ffmpeg that no more frames will come, so that it can finish the file.
    encoder.closeWriteChannel();
    encoder.waitForFinished(-1);
    if (encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0)
        throw std::runtime_error("ffmpeg failed: " + encoder.readAllStandardError().simplified().toStdString());
}

} // namespace

Stage VideoStage()
{
    // Each picture is listed as PNG and as SVG, because LoadPicture accepts either.
    return {"video", {"video"}, {},
        {"assets/backgrounds/menu.png", "assets/backgrounds/menu.svg", "assets/icons/logo.png", "assets/icons/logo.svg",
            "assets/sounds/intro.wav"},
        Film};
}

} // namespace Skarn
