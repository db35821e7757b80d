/*
 * Holds an image source in one of two forms, a picture key or a PNG data URL: setting one clears
 * the other, and each signals the change to QML.
 */
#include "engine/widgets/Image.h"

#include "engine/Pictures.h"

#include <QBuffer>
#include <QImage>

namespace Skarn {

void Image::SetPicture(std::string key)
{
    if (key == m_picture && m_pixels.isEmpty())
        return;
    m_picture = std::move(key);
    m_pixels.clear();
    Q_EMIT sourceChanged();
}

void Image::SetPixels(const QImage& pixels)
{
    QBuffer png;
    m_picture.clear();
    // A failed save leaves no URL, and Source() then asks Pictures for the cleared key.
    m_pixels = pixels.save(&png, "PNG") ? QUrl("data:image/png;base64," + png.data().toBase64()) : QUrl();
    Q_EMIT sourceChanged();
}

QUrl Image::Source() const
{
    return m_pixels.isEmpty() ? Pictures::url(QString::fromStdString(m_picture)) : m_pixels;
}

void Image::SetFill(float amount)
{
    // Written so that 0 / 0 reads as empty.
    const float clamped = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (std::exchange(m_fill, clamped) != clamped)
        Q_EMIT fillChanged();
}

} // namespace Skarn
