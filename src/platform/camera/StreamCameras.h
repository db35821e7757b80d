#pragma once

#include "platform/camera/CameraDevice.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace Skarn {

/// A camera fed by Qt Multimedia. Only the frames that are asked for are converted.
class StreamCamera : public CameraDevice {
public:
    bool IsActive() const final { return m_isActive; }
    CameraFrame LatestFrame() final;

protected:
    StreamCamera();

    QVideoSink& Sink() { return m_sink; }
    void SetActive(bool isActive);

private:
    QVideoFrame m_arrived;
    CameraFrame m_frame;
    bool m_isActive = false;
    QVideoSink m_sink;
};

/// A real camera.
class HardwareCamera final : public StreamCamera {
public:
    explicit HardwareCamera(const QCameraDevice& device);

    std::string Name() const override;
    bool Start() override;
    void Stop() override;
    void SetContinuousAutofocus() override;

private:
    QCamera m_camera;
    QMediaCaptureSession m_session;
};

/// A video file played in a loop, without its sound.
class VideoFileCamera final : public StreamCamera {
public:
    explicit VideoFileCamera(QString path);

    std::string Name() const override { return m_path.toStdString(); }
    bool Start() override;
    void Stop() override;

private:
    QString m_path;
    QMediaPlayer m_player;
};

} // namespace Skarn
