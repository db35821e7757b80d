#include "vision/QrCodec.h"
#include "bench/staging/StagedShot.h"

#include <QBuffer>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

namespace Skarn {
namespace {

/// The code of `text` with one pixel to a module, quiet zone included.
QImage SmallestCode(const std::string& text)
{
    for (int side = 21;; ++side) {
        if (QImage code = EncodeQr(text, side); !code.isNull())
            return code;
    }
}

/// How an artist or a poor print spoils a code's modules.
struct Spoiling {
    /// The share of each module's side, about its centre, that keeps the module's own colour.
    double centre = 0;
    /// Elsewhere the photograph shows through, pulled this far towards the module's colour.
    double pull = 1;
    /// Quality of the JPEG that the camera's picture is saved as; 0 keeps it as it is.
    int jpeg = 0;
};

QImage SpoiledCode(const std::string& text, const QImage& photo, const Spoiling& spoiling)
{
    constexpr int moduleSide = 12;
    const QImage code = SmallestCode(text);
    const QImage behind = photo.scaled(code.size() * moduleSide).convertToFormat(QImage::Format_RGB32);
    QImage spoiled(behind.size(), QImage::Format_RGB32);
    const double inner = (1 - spoiling.centre) / 2 * moduleSide;
    for (int y = 0; y < spoiled.height(); ++y) {
        for (int x = 0; x < spoiled.width(); ++x) {
            const bool isLight = qGray(code.pixel(x / moduleSide, y / moduleSide)) > 127;
            const double own = isLight ? 255 : 0;
            const auto within = [&](int at) {
                return at % moduleSide >= inner && at % moduleSide < moduleSide - inner;
            };
            const double pull = within(x) && within(y) ? 1 : spoiling.pull;
            const QRgb shown = behind.pixel(x, y);
            const auto mix = [&](int channel) { return qBound(0, qRound(pull * own + (1 - pull) * channel), 255); };
            spoiled.setPixel(x, y, qRgb(mix(qRed(shown)), mix(qGreen(shown)), mix(qBlue(shown))));
        }
    }
    return spoiled;
}

QImage Jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return QImage::fromData(bytes, "JPEG");
}

/// A photograph of a spoiled code, at a slant and turn of the seed's choosing.
QImage HardShot(const std::string& text, const Spoiling& spoiling, unsigned seed)
{
    std::mt19937 random(seed);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const StagedCard card{.picture = SpoiledCode(text, Clutter({300, 300}, seed + 7), spoiling),
        .length = uniform(200, 360),
        .turn = uniform(0, 360),
        .tilt = uniform(0, 45),
        .tiltDirection = uniform(0, 360)};
    const QImage shot =
        Photograph(Clutter(StagedFrameSize, seed), {card}, {.blur = uniform(0.6, 1.6), .noise = 3}, seed);
    return spoiling.jpeg > 0 ? Jpeg(shot, spoiling.jpeg) : shot;
}

TEST(QrCodec, TextsSurviveTheRoundTrip)
{
    for (const std::string& text : {std::string("7"), std::string("{\"name\":\"Ґанок ⚔\"}"), std::string(300, 'q')}) {
        const QImage code = EncodeQr(text, 256);
        EXPECT_EQ(code.size(), QSize(256, 256));
        EXPECT_EQ(DecodeQr(code), text);
    }
}

TEST(QrCodec, RefusesWhatDoesNotFit)
{
    EXPECT_TRUE(EncodeQr("", 256).isNull());
    EXPECT_TRUE(EncodeQr(std::string(5000, 'q'), 256).isNull());
    EXPECT_TRUE(EncodeQr("too small", 16).isNull());
}

TEST(QrCodec, ReadsPoorPhotographs)
{
    const std::string text = "knight_01-4f9c2a77d0e1b358";
    const QImage code = EncodeQr(text, 370);
    QImage inverted = code;
    inverted.invertPixels();
    const std::vector<std::tuple<const char*, StagedCard, CameraFlaws>> cases{
        {"skewed", {.picture = code, .turn = 130, .tilt = 62, .tiltDirection = 20}, {}},
        {"dim", {.picture = code, .length = 250}, {.noise = 4, .lightAtLeft = 0.1, .lightAtRight = 0.1}},
        {"blurred", {.picture = code, .length = 250, .turn = 20}, {.blur = 3.2}},
        {"tiny", {.picture = code, .length = 80, .turn = 35}, {}},
        {"inverted", {.picture = inverted, .length = 200, .turn = 250}, {}},
        {"mirrored", {.picture = code.mirrored(), .length = 200}, {}},
    };
    const QImage table = Clutter(StagedFrameSize, 1);
    for (const auto& [name, card, flaws] : cases)
        EXPECT_EQ(DecodeQr(Photograph(table, {card}, flaws)), text) << name;
}

TEST(QrCodec, ReadsArtisticCodesAndHeavyJpeg)
{
    const std::vector<std::pair<const char*, Spoiling>> kinds{
        {"textured modules", {.centre = 0.34, .pull = 0.45}},
        {"photograph inside the modules", {.pull = 0.55}},
        {"heavy jpeg", {.centre = 0.4, .pull = 0.6, .jpeg = 6}},
    };
    for (const auto& [name, spoiling] : kinds) {
        for (unsigned seed = 0; seed < 4; ++seed) {
            const std::string text = fmt::format("hero_{:02}-{:016x}", seed, std::mt19937_64(seed)());
            EXPECT_EQ(DecodeQr(HardShot(text, spoiling, seed)), text) << name << " " << seed;
        }
    }
}

TEST(QrCodec, GivesNothingRatherThanAWrongText)
{
    QImage ruined = EncodeQr("knight_01-4f9c2a77d0e1b358", 185);
    for (int y = 65; y < 165; ++y) {
        for (int x = 65; x < 165; ++x)
            ruined.setPixel(x, y, (x / 5 * 7 + y / 5 * 3) % 5 < 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    for (const QImage& image : {ruined, Clutter({400, 300}, 2), Clutter({3, 3}, 2), QImage()})
        EXPECT_EQ(DecodeQr(image), std::nullopt);
}

} // namespace
} // namespace Skarn
