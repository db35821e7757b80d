/*
 * Checks the size at which pictures are decoded and the textures made from them. The first test
 * works on sizes alone, with a table of originals and requests. The second reads real pictures
 * through the provider, one of them a painting and one a drawing, and compares size, pixels and
 * format.
 */
#include "engine/PictureTextures.h"

#include <gtest/gtest.h>

namespace Skarn {
namespace {

using EFit = PictureTextures::EFit;

TEST(PictureTextures, DecodesAtTheSizeShownAndNeverEnlargesAPainting)
{
    struct Case {
        // A requested side of -1 is left open and follows from the other one. An empty request
        // means the original size.
        QSize original, requested;
        EFit fit;
        bool isDrawing;
        QSize decoded;
    };
    const Case cases[] = {
        {{1600, 900}, {1280, 736}, EFit::Cover, false, {1308, 736}},
        {{1600, 900}, {1280, 736}, EFit::Inside, false, {1280, 720}},
        {{1600, 900}, {960, 736}, EFit::Cover, false, {1308, 736}}, // 4:3: the height decides.
        {{504, 704}, {128, 128}, EFit::Inside, false, {92, 128}},
        {{504, 704}, {640, -1}, EFit::Cover, false, {504, 704}},
        {{1600, 900}, {640, -1}, EFit::Cover, false, {640, 360}},
        {{256, 256}, {}, EFit::Inside, false, {256, 256}},
        {{96, 96}, {160, 160}, EFit::Inside, false, {96, 96}},
        {{96, 96}, {160, 160}, EFit::Inside, true, {160, 160}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureTextures::DecodedSize(c.original, c.requested, c.fit, c.isDrawing), c.decoded)
            << c.original.width() << "x" << c.original.height() << " into " << c.requested.width() << "x"
            << c.requested.height();
    }
}

TEST(PictureTextures, ReadsThePictureAgainWheneverItIsAskedFor)
{
    PictureTextures provider(EFit::Cover);
    QSize size;
    // The caller owns the factory that is returned, so it goes straight into a unique pointer.
    const std::unique_ptr<QQuickTextureFactory> menu(provider.requestTexture("backgrounds/menu", &size, {1280, 736}));
    ASSERT_TRUE(menu);
    // The provider reports the decoded size, which here is wider than the size requested.
    EXPECT_EQ(size, QSize(1308, 736));
    EXPECT_EQ(menu->textureSize(), size);

    // Nothing is kept between two reads, so the second, as a new window would ask for it, is as whole as the first.
    const QImage first = menu->image();
    const QImage second = menu->image();
    EXPECT_EQ(first.size(), size);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.pixel(654, 368), first.pixel(0, 0)); // A painting, not a blank.

    PictureTextures icons(EFit::Inside);
    const std::unique_ptr<QQuickTextureFactory> eye(icons.requestTexture("icons/eye", &size, {160, 160}));
    ASSERT_TRUE(eye);
    EXPECT_EQ(eye->image().size(), QSize(160, 160)); // A drawing is drawn at the size shown.
    EXPECT_EQ(eye->image().format(), QImage::Format_ARGB32_Premultiplied);

    // An unknown picture gives no factory at all, which the caller has to expect.
    EXPECT_EQ(provider.requestTexture("backgrounds/none", &size, {}), nullptr);
}

} // namespace
} // namespace Skarn
