/*
 * Turns a picture named by its key into a grey one of the same size whenever QML asks for it; the
 * size that QML requests is ignored.
 */
#pragma once

#include "engine/Assets.h"

#include <QQuickImageProvider>

namespace Skarn {

/// Serves "image://grey/KEY": that picture in black and white.
class GreyPictureProvider final : public QQuickImageProvider {
public:
    GreyPictureProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString& key, QSize* size, const QSize&) override
    {
        const QImage coloured(QString::fromStdString(Assets::FindPicture(key.toStdString()).value_or("")));
        QImage grey = coloured.convertToFormat(QImage::Format_Grayscale8);
        // Grayscale8 holds no alpha, so transparency is taken from the coloured picture; without
        // this, clear areas would turn solid.
        if (coloured.hasAlphaChannel())
            grey.setAlphaChannel(coloured.convertToFormat(QImage::Format_Alpha8));
        *size = grey.size();
        return grey;
    }
};

} // namespace Skarn
