/*
 * Encodes texts as QR codes, spoils the images in various ways and decodes them again. The decoder
 * must return the exact text or nothing, never a different text.
 */
#include "vision/QrCodec.h"
#include "bench/staging/SpoiledCode.h"
#include "bench/staging/StagedShot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

namespace Skarn {
namespace {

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
    // Even the largest QR code holds fewer than 3000 bytes, and the smallest is 21 modules wide,
    // which 16 pixels cannot show.
    EXPECT_TRUE(EncodeQr(std::string(5000, 'q'), 256).isNull());
    EXPECT_TRUE(EncodeQr("too small", 16).isNull());
}

TEST(QrCodec, ReadsPoorPhotographs)
{
    const std::string text = "knight_01-4f9c2a77d0e1b358";
    const QImage code = EncodeQr(text, 370);
    QImage inverted = code;
    // The copy shares its pixels with the code until this call detaches it, so the code itself
    // stays as it was.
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
    const std::vector<std::pair<const char*, CodeSpoiling>> kinds{
        {"textured modules", {.centre = 0.34, .pull = 0.45}},
        {"photograph inside the modules", {.pull = 0.55}},
        {"heavy jpeg", {.centre = 0.4, .pull = 0.6, .jpeg = 6}},
    };
    for (const auto& [name, spoiling] : kinds) {
        for (unsigned seed = 0; seed < 4; ++seed) {
            // The generator is seeded with the loop's number, so every run tests the same texts
            // and a failure can be repeated from the seed it prints.
            const std::string text = fmt::format("hero_{:02}-{:016x}", seed, std::mt19937_64(seed)());
            EXPECT_EQ(DecodeQr(SpoiledCodeShot(text, spoiling, seed)), text) << name << " " << seed;
        }
    }
}

TEST(QrCodec, GivesNothingRatherThanAWrongText)
{
    QImage ruined = EncodeQr("knight_01-4f9c2a77d0e1b358", 185);
    // Covers the square from 65 to 164 both ways with a pattern of 5-pixel blocks and leaves the
    // rows and columns before it as encoded. The block at (65, 65) gives (13 * 7 + 13 * 3) % 5 = 0
    // and is black; the next to its right gives 2 and is white.
    for (int y = 65; y < 165; ++y) {
        for (int x = 65; x < 165; ++x)
            ruined.setPixel(x, y, (x / 5 * 7 + y / 5 * 3) % 5 < 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    for (const QImage& image : {ruined, Clutter({400, 300}, 2), Clutter({3, 3}, 2), QImage()})
        EXPECT_EQ(DecodeQr(image), std::nullopt);
}

} // namespace
} // namespace Skarn
