/*
 * Chooses the camera implementation for a source string by trying its meanings in a fixed order:
 * the two reserved words, an existing file, the default device, then the listed devices. An
 * earlier meaning hides a later one, so a file wins over a device of the same name.
 */
#include "platform/camera/CameraDevice.h"

#include "platform/camera/MissingCamera.h"
#include "platform/camera/PictureCamera.h"
#include "platform/camera/StreamCameras.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMediaDevices>

namespace Skarn {

std::unique_ptr<CameraDevice> CreateCameraDevice(const std::string& source)
{
    if (source == "none" || source == "denied")
        return std::make_unique<MissingCamera>(source == "none");

    const QString name = QString::fromStdString(source);
    if (QFileInfo(name).isFile()) {
        if (QImageReader(name).canRead())
            return std::make_unique<PictureCamera>(name);
        // Whatever Qt can't read as a picture is taken for a video, without a check here.
        return std::make_unique<VideoFileCamera>(name);
    }

    if (source.empty()) {
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            return std::make_unique<MissingCamera>(true);
        return std::make_unique<HardwareCamera>(device);
    }
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.id() == name.toUtf8() || device.description() == name)
            return std::make_unique<HardwareCamera>(device);
    }
    return nullptr;
}

} // namespace Skarn
