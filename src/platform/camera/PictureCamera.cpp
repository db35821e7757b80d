#include "platform/camera/PictureCamera.h"

#include <QFileInfo>
#include <QImageReader>

namespace Skarn {
namespace {

/// Photographs are far larger than anything a camera streams.
constexpr int LongestSide = 1920;
constexpr std::chrono::milliseconds FrameInterval(30);

} // namespace

PictureCamera::PictureCamera(QString path)
    : m_path(std::move(path))
{
}

bool PictureCamera::Start()
{
    ReadIfChanged();
    m_isActive = !m_frame.image.isNull();
    return m_isActive;
}

CameraFrame PictureCamera::LatestFrame()
{
    if (!m_isActive)
        return {};
    ReadIfChanged();
    if (m_nextFrame.hasExpired()) {
        m_nextFrame.setRemainingTime(FrameInterval, Qt::PreciseTimer);
        ++m_frame.number;
    }
    return m_frame;
}

void PictureCamera::ReadIfChanged()
{
    const QFileInfo file(m_path);
    // Unlike the modification time, this one also moves when an older file is moved or copied into place.
    const QDateTime changeTime = file.fileTime(QFileDevice::FileMetadataChangeTime);
    if (changeTime == m_changeTime && file.size() == m_fileSize)
        return;
    m_changeTime = changeTime;
    m_fileSize = file.size();

    QImageReader reader(m_path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return; // Half written: the last picture stays until the file changes again.
    if (image.width() > LongestSide || image.height() > LongestSide)
        image = image.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_frame.image = image.convertToFormat(QImage::Format_RGB32);
    ++m_frame.number;
}

} // namespace Skarn
