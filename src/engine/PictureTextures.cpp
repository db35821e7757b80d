/*
 * Splits serving a picture into two steps. The request finds the file, reads its dimensions and
 * settles the decoded size; the factory it returns carries the path and that size, and decodes
 * when asked for a texture or an image.
 */
#include "engine/PictureTextures.h"

#include "engine/Assets.h"

#include <QImageReader>
#include <QQuickWindow>

#include <cmath>

namespace Skarn {
namespace {

class PictureTexture final : public QQuickTextureFactory {
public:
    PictureTexture(QString file, QSize size)
        : m_file(std::move(file))
        , m_size(size)
    {
    }

    QSGTexture* createTexture(QQuickWindow* window) const override
    {
        return window->createTextureFromImage(image(), QQuickWindow::TextureCanUseAtlas);
    }

    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override { return m_size.width() * m_size.height() * 4; }

    // Opens and decodes the file afresh at each call.
    QImage image() const override
    {
        QImageReader reader(m_file);
        // Must precede read(), so that a format able to scale while decoding never produces the
        // full-size picture.
        reader.setScaledSize(m_size);
        QImage picture = reader.read();
        if (picture.isNull()) { // The file has changed since its size was read; an empty texture keeps the layout.
            picture = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
        }
        // In place where the depth stays the same, as from ARGB32, so that a large picture is not held twice.
        if (picture.format() != QImage::Format_ARGB32_Premultiplied && picture.format() != QImage::Format_RGB32)
            picture.convertTo(QImage::Format_ARGB32_Premultiplied);
        // Premultiplied or opaque, and in both cases four bytes per pixel, as textureByteCount
        // reckons.
        return picture;
    }

private:
    QString m_file;
    QSize m_size;
};

} // namespace

PictureTextures::PictureTextures(EFit fit)
    : QQuickImageProvider(QQuickImageProvider::Texture)
    , m_fit(fit)
{
}

QQuickTextureFactory* PictureTextures::requestTexture(const QString& key, QSize* size, const QSize& requestedSize)
{
    const auto file = Assets::FindPicture(key.toStdString());
    if (!file)
        return nullptr;
    const QString path = QString::fromStdString(file->string());
    QImageReader reader(path);
    const QSize original = reader.size();
    // An empty size would make DecodedSize divide by zero.
    if (!original.isValid() || original.isEmpty())
        return nullptr;
    const bool isDrawing = reader.format().startsWith("svg");
    *size = DecodedSize(original, requestedSize, m_fit, isDrawing);
    return new PictureTexture(path, *size);
}

// One scale serves both sides, so proportions hold. For 400x200 asked to be 100x100, the ratios
// are 0.25 and 0.5: Inside takes 0.25 and gives 100x50, Cover takes 0.5 and gives 200x100. A
// requested side of zero or less sets no bound, and the other side's ratio then decides.
QSize PictureTextures::DecodedSize(QSize original, QSize requested, EFit fit, bool isDrawing)
{
    const double across = requested.width() > 0 ? double(requested.width()) / original.width() : 0;
    const double down = requested.height() > 0 ? double(requested.height()) / original.height() : 0;
    double scale = across > 0 && down > 0 ? (fit == EFit::Cover ? std::max(across, down) : std::min(across, down))
                                          : std::max(across, down);
    // The scale is 0 when neither side was asked for.
    if (scale <= 0 || (scale > 1 && !isDrawing))
        return original;
    // A thin picture keeps at least one pixel: 1000x2 at scale 0.1 becomes 100x1, not 100x0.
    return {std::max(1, int(std::lround(original.width() * scale))),
        std::max(1, int(std::lround(original.height() * scale)))};
}

} // namespace Skarn
