/*
 * Feeds frames from a device or a video file through one video sink into LatestFrame. The sink's
 * handler stores the newest frame, and conversion waits until a reader asks. Both cameras switch
 * delivery with SetActive, which also drops the pictures held.
 */
#include "platform/camera/StreamCameras.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace Skarn {
namespace {

constexpr QSize PreferredResolution(1280, 720);
constexpr float SmoothFrameRate = 24;

/// Smooth formats come first, and among them the one nearest to the size that the tracker is tuned for.
std::pair<bool, int> FormatRank(const QCameraFormat& format)
{
    // Pairs compare by their first part, and false sorts before true. At 30 fps, 640x480 gives
    // {false, 880} and beats 1920x1080 with {false, 1000}; 1280x720 at 15 fps gives {true, 0} and
    // loses to both.
    const QSize difference = format.resolution() - PreferredResolution;
    return {format.maxFrameRate() < SmoothFrameRate, std::abs(difference.width()) + std::abs(difference.height())};
}

} // namespace

StreamCamera::StreamCamera()
{
    QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink, [this](const QVideoFrame& frame) {
        if (m_isActive && frame.isValid())
            m_arrived = frame;
    });
}

CameraFrame StreamCamera::LatestFrame()
{
    if (m_arrived.isValid()) {
        // Emptying m_arrived keeps a frame from being converted and numbered twice. Frames
        // replaced between two calls get no number.
        m_frame.image = std::exchange(m_arrived, {}).toImage().convertToFormat(QImage::Format_RGB32);
        ++m_frame.number;
    }
    return m_frame;
}

void StreamCamera::SetActive(bool isActive)
{
    m_isActive = isActive;
    if (!isActive) {
        m_arrived = {};
        // The number is kept, so frames after a restart still count upwards.
        m_frame.image = {};
    }
}

HardwareCamera::HardwareCamera(const QCameraDevice& device)
    : m_camera(device)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    // Without listed formats there is no minimum to dereference, and the camera keeps its own
    // choice.
    if (!formats.isEmpty())
        m_camera.setCameraFormat(*std::ranges::min_element(formats, {}, FormatRank));
    m_session.setCamera(&m_camera);
    m_session.setVideoSink(&Sink());
}

std::string HardwareCamera::Name() const
{
    return m_camera.cameraDevice().description().toStdString();
}

bool HardwareCamera::Start()
{
    m_camera.start();
    SetActive(m_camera.error() == QCamera::NoError);
    return IsActive();
}

void HardwareCamera::Stop()
{
    // Comes first, so that frames arriving during the shutdown are ignored.
    SetActive(false);
    m_camera.stop();
}

void HardwareCamera::SetContinuousAutofocus()
{
    if (m_camera.isFocusModeSupported(QCamera::FocusModeAuto))
        m_camera.setFocusMode(QCamera::FocusModeAuto);
}

VideoFileCamera::VideoFileCamera(QString path)
    : m_path(std::move(path))
{
    m_player.setVideoSink(&Sink());
    // QMediaPlayer::setLoops() is not honoured by every back end.
    const auto rewind = [this](QMediaPlayer::MediaStatus status) {
        // The call is queued, so Stop may have run since the end was reached; playback must not
        // resume then.
        if (status != QMediaPlayer::EndOfMedia || !IsActive())
            return;
        m_player.stop();
        m_player.play();
    };
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, rewind, Qt::QueuedConnection);
}

bool VideoFileCamera::Start()
{
    // Set once: Stop merely pauses, and a later Start goes on from there.
    if (m_player.source().isEmpty())
        m_player.setSource(QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()));
    SetActive(m_player.error() == QMediaPlayer::NoError);
    if (IsActive())
        m_player.play();
    return IsActive();
}

void VideoFileCamera::Stop()
{
    SetActive(false);
    m_player.pause();
}

} // namespace Skarn
