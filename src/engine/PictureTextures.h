#pragma once

#include <QQuickImageProvider>

namespace Skarn {

/// Serves the pictures that Pictures::url names, as textures of the size that is asked for. A picture is read from its
/// file only when the window makes its texture, and not kept after that: the window keeps the texture, and a picture
/// that is never drawn is never decoded.
class PictureTextures final : public QQuickImageProvider {
public:
    enum class EFit {
        /// The whole picture within the size asked for, as Image.PreserveAspectFit.
        Inside,
        /// The size asked for covered, as Image.PreserveAspectCrop.
        Cover,
    };

    explicit PictureTextures(EFit fit);

    /// Null, which the image reports as an error, for an unknown key or a file that cannot be read.
    QQuickTextureFactory* requestTexture(const QString& key, QSize* size, const QSize& requestedSize) override;

    /// The size at which a picture of `original` pixels is decoded. A painting is never enlarged; a drawing is.
    static QSize DecodedSize(QSize original, QSize requested, EFit fit, bool isDrawing);

private:
    EFit m_fit;
};

} // namespace Skarn
