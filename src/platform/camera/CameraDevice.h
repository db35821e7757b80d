#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>

namespace Skarn {

/// One picture from a camera. Frames are numbered upwards, so that a reader can tell a new one from the last.
struct CameraFrame {
    QImage image;
    std::uint64_t number = 0;
};

/// The phone's camera and the permission to use it. Used from the main thread only.
class CameraDevice {
public:
    virtual ~CameraDevice() = default;

    virtual bool HasPermission() const { return true; }
    /// Asks the player; the answer shows in HasPermission(), late or never.
    virtual void RequestPermission() { }

    /// Empty when there is no camera.
    virtual std::string Name() const = 0;
    /// Starts delivering frames; false when the camera is missing or may not be used.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetContinuousAutofocus() { }

    /// The newest frame, in QImage::Format_RGB32; its image is null while stopped and until the first one arrives.
    virtual CameraFrame LatestFrame() = 0;
    /// How far a preview must be turned clockwise, in degrees, and whether it must be flipped.
    virtual int RotationAngle() const { return 0; }
    virtual bool IsVerticallyMirrored() const { return false; }
};

/// The camera that a `--camera` value names: "none", "denied", a picture or video file, or a device's id or name.
/// An empty value means the default device, if there is one. Null when the value names nothing.
std::unique_ptr<CameraDevice> CreateCameraDevice(const std::string& source);

} // namespace Skarn
