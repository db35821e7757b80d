/*
 * Turns the AR engine's camera images into a QR frame source. Once the engine starts, the object
 * registers as a frame reader, and each engine update then replaces m_img, which reaches the
 * preview texture only while playing. LateUpdate() drives the rest: it waits for the first image
 * to announce readiness, or an error after a timeout, and watches for a turn of the screen.
 * Registration has to be given up on pause and on destruction, because the engine keeps a pointer
 * to each reader.
 */
#include "ar/scanning/QRARCamera.h"

#include "ar/session/ArEngine.h"
#include "core/helpers/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/Platform.h"
#include "platform/camera/CameraDevice.h"
#include "platform/storage/Files.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QScreen>

namespace Skarn {
namespace {

constexpr float ReadyTimeout = 3;
constexpr QSize FirstTextureSize(256, 256);
constexpr auto CamFormat = "RGB888";
constexpr int BytesPerPixel = 3;

} // namespace

// m_orientation is read through m_readOrientation, so the class must keep declaring the reader
// first. Clear() then gives the texture 256x256 black pixels before a frame exists.
QRARCamera::QRARCamera(OrientationReader readOrientation)
    : QRCamera("QRARCamera")
    , m_readOrientation(std::move(readOrientation))
    , m_orientation(m_readOrientation())
{
    Clear();
}

Qt::ScreenOrientation QRARCamera::PrimaryScreenOrientation()
{
    return QGuiApplication::primaryScreen()->orientation();
}

void QRARCamera::Start()
{
    ArEngine* tracker = ArEngine::Instance();
    // Without an engine nothing is subscribed, so m_img stays null and AwaitFirstFrame() ends in
    // onError.
    if (!tracker)
        return;
    tracker->OnStarted.Add(this, &QRARCamera::OnArEngineStarted);
    tracker->OnPaused.Add(this, &QRARCamera::OnArEnginePaused);
    tracker->OnStateUpdated.Add(this, &QRARCamera::OnArFrameUpdated);
}

void QRARCamera::OnDestroy()
{
    // SetFormatRegistered() needs a live engine, and that may be destroyed before this object.
    if (m_isFormatRegistered && ArEngine::Instance())
        SetFormatRegistered(false);
}

void QRARCamera::OnArEngineStarted()
{
    SetFormatRegistered(true);
    // A null image leaves the last good one in place, so resuming does not wipe m_img.
    if (const QImage image = GetImage(); !image.isNull())
        m_img = image;
}

void QRARCamera::OnArEnginePaused(bool isPaused)
{
    if (isPaused)
        SetFormatRegistered(false);
    else
        OnArEngineStarted();
}

void QRARCamera::OnArFrameUpdated()
{
    // The engine raises its update for all subscribers, not just for registered readers.
    if (!m_isFormatRegistered)
        return;
    m_img = ArEngine::Instance()->CameraImage();
    ShowLatestFrame();
}

void QRARCamera::ShowLatestFrame()
{
    if (IsPlaying())
        m_tex.SetPixels(m_img);
}

void QRARCamera::SetFormatRegistered(bool isRegistered)
{
    // The flag follows the engine's answer, not the request: an engine that is not initialised
    // refuses, and its frames stay ignored here.
    if (ArEngine::Instance()->SetFrameReader(*this, isRegistered))
        m_isFormatRegistered = isRegistered;
    else
        Log::Warning(
            Skarn::Format("{0} camera frame format {1} failed", isRegistered ? "Register" : "Unregister", CamFormat));
}

QImage QRARCamera::GetImage() const
{
    const QImage& image = ArEngine::Instance()->CameraImage();
    if (!image.isNull()) {
        const std::string description = Skarn::Format("an image of {0}x{1}", image.width(), image.height());
        Log::Info(Skarn::Format("Retrieving {0} with {1} pixel format", description, CamFormat));
        return image;
    }
    if (!Platform::Current().Camera().IsActive())
        Log::Info("The AR camera is not active");
    Log::Info("No valid camera image was found");
    return {};
}

void QRARCamera::LateUpdate()
{
    if (!m_isReady)
        AwaitFirstFrame();
    if (!m_wasFlipped)
        WatchOrientation();
}

void QRARCamera::AwaitFirstFrame()
{
    // The image is tested before the timer, so a frame that comes as late as the timeout, or even
    // after the error, still makes the source ready. m_isError keeps the error from being raised
    // again in each later update.
    if (!m_img.isNull()) {
        m_isReady = true;
        m_isError = false;
        ShowLatestFrame(); // It came before the source was ready to show it.
        InvokeReady();
    } else if (!m_isError && m_readyTimer >= ReadyTimeout) {
        m_isError = true;
        InvokeError();
    } else {
        m_readyTimer += Time::DeltaTime();
    }
}

void QRARCamera::WatchOrientation()
{
    const Qt::ScreenOrientation orientation = m_readOrientation();
    // The exchange stores the new value and returns the old one, so equal values mean no turn.
    // After the first turn m_wasFlipped stops LateUpdate() from calling this again.
    if (std::exchange(m_orientation, orientation) == orientation)
        return;
    m_wasFlipped = true;
    Log::Info(Skarn::Format("Was flipped {0}", QMetaEnum::fromType<Qt::ScreenOrientation>().valueToKey(orientation)));
    InvokeChanged();
}

void QRARCamera::Run()
{
    m_isPlaying = true;
    // A still camera gives no further frame, so a preview cleared before the start would stay black.
    ShowLatestFrame();
}

void QRARCamera::Clear()
{
    QImage black(m_tex.Pixels().isNull() ? FirstTextureSize : m_tex.Pixels().size(), Format());
    black.fill(Qt::black);
    m_tex.SetPixels(black);
}

std::vector<uchar> QRARCamera::GetBytes()
{
    const QImage image = m_img.convertToFormat(Format());
    std::vector<uchar> bytes;
    bytes.reserve(static_cast<std::size_t>(image.sizeInBytes()));
    // QImage pads each row to a multiple of four bytes, so rows are copied one by one: at a width
    // of 5 a row holds 15 bytes of pixels but takes 16. A null image gives an empty vector.
    for (int y = 0; y < image.height(); ++y)
        bytes.insert(bytes.end(), image.constScanLine(y), image.constScanLine(y) + image.width() * BytesPerPixel);
    return bytes;
}

void QRARCamera::TakeScreenshot()
{
    const auto seconds = std::chrono::system_clock::to_time_t(Time::UtcNow());
    const QString name = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("dd_MM_yyyy_HH_mm_ss") + ".png";
    const std::filesystem::path file = Platform::Current().DataFolder() / "screenshots" / name.toStdString();
    QBuffer png;
    if (m_tex.Pixels().save(&png, "PNG") && Files::Replace(file, png.data().toStdString()))
        Log::Info(Skarn::Format("Screenshot saved in : {0}", file.string()));
}

} // namespace Skarn
