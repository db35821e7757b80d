#pragma once

#include "platform/camera/CameraDevice.h"

#include <QDateTime>
#include <QDeadlineTimer>

namespace Skarn {

/// A still camera pointed at a picture file, which is read again whenever it changes.
class PictureCamera final : public CameraDevice {
public:
    explicit PictureCamera(QString path);

    std::string Name() const override { return m_path.toStdString(); }
    bool Start() override;
    void Stop() override { m_isActive = false; }
    bool IsActive() const override { return m_isActive; }
    CameraFrame LatestFrame() override;

private:
    void ReadIfChanged();

    QString m_path;
    QDateTime m_changeTime;
    qint64 m_fileSize = -1;
    CameraFrame m_frame;
    QDeadlineTimer m_nextFrame;
    bool m_isActive = false;
};

} // namespace Skarn
