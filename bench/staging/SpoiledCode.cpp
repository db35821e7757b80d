/*
 * Stages a shot of a QR code that is hard to read. The code is made at one pixel to a module,
 * enlarged and mixed with clutter, then laid as a card and photographed with blur and noise, and
 * at the end put through JPEG if asked. Randomness comes from the seed alone, so the same
 * arguments give the same shot.
 */
#include "bench/staging/SpoiledCode.h"

#include "bench/staging/StagedShot.h"
#include "vision/QrCodec.h"

#include <QBuffer>

#include <random>

namespace Skarn {
namespace {

/// The code with one pixel to a module, quiet zone included.
QImage SmallestCode(const std::string& text)
{
    // The first side for which EncodeQr gives a picture has one pixel to a module. The search
    // starts at the side of the smallest QR code and ends only if the text fits in one.
    for (int side = 21;; ++side) {
        if (QImage code = EncodeQr(text, side); !code.isNull())
            return code;
    }
}

QImage SpoiledCode(const std::string& text, const QImage& photo, const CodeSpoiling& spoiling)
{
    constexpr int moduleSide = 12;
    const QImage code = SmallestCode(text);
    const QImage behind = photo.scaled(code.size() * moduleSide).convertToFormat(QImage::Format_RGB32);
    QImage spoiled(behind.size(), QImage::Format_RGB32);
    // With centre 0.2 this is 4.8, so pixels 5, 6 and 7 of the 12 keep the module's colour; with 0
    // it is 6 and none does.
    const double inner = (1 - spoiling.centre) / 2 * moduleSide;
    const auto isInner = [&](int at) { return at % moduleSide >= inner && at % moduleSide < moduleSide - inner; };
    for (int y = 0; y < spoiled.height(); ++y) {
        for (int x = 0; x < spoiled.width(); ++x) {
            const double own = qGray(code.pixel(x / moduleSide, y / moduleSide)) > 127 ? 255 : 0;
            const double pull = isInner(x) && isInner(y) ? 1 : spoiling.pull;
            const QRgb shown = behind.pixel(x, y);
            // With pull 0.25, a channel of 200 becomes 150 in a dark module and 214 in a light
            // one.
            const auto mix = [&](int channel) { return qBound(0, qRound(pull * own + (1 - pull) * channel), 255); };
            spoiled.setPixel(x, y, qRgb(mix(qRed(shown)), mix(qGreen(shown)), mix(qBlue(shown))));
        }
    }
    return spoiled;
}

QImage AsJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return QImage::fromData(bytes, "JPEG");
}

} // namespace

QImage SpoiledCodeShot(const std::string& text, const CodeSpoiling& spoiling, unsigned seed)
{
    std::mt19937 random(seed);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const StagedCard card{.picture = SpoiledCode(text, Clutter({300, 300}, seed + 7), spoiling),
        .length = uniform(200, 360),
        .turn = uniform(0, 360),
        .tilt = uniform(0, 45),
        .tiltDirection = uniform(0, 360)};
    const CameraFlaws flaws{.blur = uniform(0.6, 1.6), .noise = 3};
    const QImage shot = Photograph(Clutter(StagedFrameSize, seed), {card}, flaws, seed);
    return spoiling.jpeg > 0 ? AsJpeg(shot, spoiling.jpeg) : shot;
}

} // namespace Skarn
