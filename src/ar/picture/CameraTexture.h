#pragma once

#include "engine/Tracked.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>

namespace Skarn {

/// The latest frame of a camera, upright, for a CamImageFitter to draw.
class CameraTexture : public QObject, public Tracked {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a frame source")

public:
    const QImage& Pixels() const { return m_pixels; }
    void SetPixels(const QImage& pixels)
    {
        if (pixels.cacheKey() == m_pixels.cacheKey())
            return;
        m_pixels = pixels;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    QImage m_pixels;
};

} // namespace Skarn
